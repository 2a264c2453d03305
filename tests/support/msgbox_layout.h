// The message box's dialog as the tests lay it out: every named child the box
// looks for, in the reference host's layout file format.
#pragma once

namespace zelvo_test {

inline const char kMsgBoxLayout[] =
    "dialog 320 170 Message\n"
    "richedit QvMsgBoxRichEdit 10 28 310 110\n"
    "static QvMsgBoxStaticTime 10 116 80 134\n"
    "button QvMsgBoxBtnOK 90 136 160 162 OK\n"
    "button QvMsgBoxBtnClose 170 136 240 162 Close\n"
    "button QvMsgBoxBtnCancel 250 136 310 162 Cancel\n";

}  // namespace zelvo_test
