/*
 * Carries out the calls made on a dialog's nodes and reports them to the owning window. Setters
 * first add a record through Note and then change the node's state, so a call refused for a null
 * argument is on record as well. The modal calls are passed on to the window, which runs the loop.
 */
#include "dialog/dialog_nodes.h"

#include "dialog/host_msgbox_window.h"

template <class Interface>
void TDialogNode<Interface>::Note(int kind, int value, const char* text, const RECT* rect) {
  m_state.pWindow->Note(kind, m_state.h, value, text, rect);
}

template <class Interface>
RECT* TDialogNode<Interface>::GetRect(RECT* out, int absolute) {
  if (out == nullptr) return nullptr;
  *out = m_state.rc;
  // Children are stored relative to the dialog, so its origin is added: a child at left 10 in a
  // dialog at left 100 answers 110. The dialog skips this step, which also ends the nested GetRect
  // call below.
  if (absolute && m_state.h != REFHOST_DIALOG_HANDLE) {
    RECT origin{};
    m_state.pWindow->GetDialog()->GetRect(&origin, 1);
    OffsetRect(out, origin.left, origin.top);
  }
  return out;
}

template <class Interface>
void TDialogNode<Interface>::AlignToRect(const RECT* ref, int flags, int dx, int dy) {
  Note(REFHOST_DIALOG_ALIGN_RECT, flags, nullptr, ref);
  if (ref == nullptr) return;
  const int width = m_state.rc.right - m_state.rc.left;
  const int height = m_state.rc.bottom - m_state.rc.top;
  // Centres the node in ref, then shifts it: a width of 40 in 0..100 gives left 30, plus dx. The
  // size is kept.
  const int left = ref->left + (ref->right - ref->left - width) / 2 + dx;
  const int top = ref->top + (ref->bottom - ref->top - height) / 2 + dy;
  m_state.rc = RECT{left, top, left + width, top + height};
}

// Only the call and its flags are recorded; the node does not move.
template <class Interface>
void TDialogNode<Interface>::AlignToControl(IVisualControl*, int flags, int, int) {
  Note(REFHOST_DIALOG_ALIGN_CONTROL, flags);
}

template <class Interface>
int TDialogNode<Interface>::SetRect(const RECT* rect) {
  Note(REFHOST_DIALOG_SET_RECT, 0, nullptr, rect);
  if (rect == nullptr) return 0;
  m_state.rc = *rect;
  return 1;
}

template <class Interface>
void TDialogNode<Interface>::SetVisible(int visible) {
  Note(REFHOST_DIALOG_VISIBLE, visible);
  m_state.bVisible = visible != 0;
}

template <class Interface>
int TDialogNode<Interface>::BringToTop() {
  Note(REFHOST_DIALOG_BRING_TO_TOP, 0);
  return 1;
}

template <class Interface>
void TDialogNode<Interface>::SetUserData(int value) {
  Note(REFHOST_DIALOG_USER_DATA, value);
  m_state.nUserData = value;
}

template <class Interface>
int TDialogNode<Interface>::SetNegatedFlag(int value) {
  Note(REFHOST_DIALOG_NEGATED, value);
  // The value is stored inverted: 0 gives 1, and anything else gives 0.
  m_state.nNegated = value == 0 ? 1 : 0;
  return m_state.nNegated;
}

// The template's members are defined in this source file, so each interface in use needs its
// instantiation here to link.
template class TDialogNode<IHostDialog>;
template class TDialogNode<IHostStatic>;
template class TDialogNode<IHostRichEdit>;
template class TDialogNode<IHostControl>;

int CDialogNode::Prepare() {
  Note(REFHOST_DIALOG_PREPARE, 0);
  return 1;
}

// The window may go inside the loop; nothing of this node is read after it.
int CDialogNode::RunModal() { return m_state.pWindow->RunModalLoop(); }

int CDialogNode::EndModal(int result) {
  Note(REFHOST_DIALOG_END_MODAL, result);
  return m_state.pWindow->EndModalLoop(result);
}

int CStaticNode::SetText(const char* text) {
  Note(REFHOST_DIALOG_SET_TEXT, 0, text);
  if (text == nullptr) return 0;
  m_state.strText = text;
  return 1;
}

int CRichEditNode::AppendText(const char* text) {
  Note(REFHOST_DIALOG_APPEND_TEXT, 0, text);
  if (text == nullptr) return 0;
  // Text is added as it comes, with no line break between two calls.
  m_state.strText += text;
  return 1;
}

int CRichEditNode::Clear() {
  Note(REFHOST_DIALOG_CLEAR, 0);
  m_state.strText.clear();
  return 1;
}
