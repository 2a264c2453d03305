// The reference host's dialog layout files (docs/dialog-layouts.md): a dialog
// line first, then one child a line.
//
//   # a comment line; blank lines are skipped
//   dialog 320 170 Message           # width, height (1..4096), the title
//   richedit QvMsgBoxRichEdit 10 28 310 110
//   static QvMsgBoxStaticTime 10 120 80 140
//   button QvMsgBoxBtnOK 90 134 160 160 OK   # left top right bottom, the caption
//
// A file that breaks any rule is refused as a whole, with the first problem's
// line; a host loads a dialog completely or not at all. The parser is a free
// function over text so that a fuzzer can call it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zwin/win32.h"

enum class EDialogNodeKind { kRichEdit, kStatic, kButton };

struct CDialogNodeLayout {
  EDialogNodeKind kind;
  std::string strName;
  RECT rc;  // in the dialog's coordinates
  std::string strText;
};

struct CDialogLayout {
  int nWidth = 0;
  int nHeight = 0;
  std::string strTitle;
  std::vector<CDialogNodeLayout> children;
};

constexpr int kDialogMaxSide = 4096;
constexpr int kDialogMaxChildren = 32;
constexpr size_t kDialogMaxName = 63;
constexpr size_t kDialogMaxText = 127;

struct CDialogLayoutProblem {
  int nLine = 0;                 // 1 is the first; 0 for the file as a whole
  const char* reason = nullptr;  // a static text
};

// True and *out filled, or false with *problem set and *out untouched.
bool ParseDialogLayout(std::string_view text, CDialogLayout* out, CDialogLayoutProblem* problem);
