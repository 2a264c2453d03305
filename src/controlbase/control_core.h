// The core layer of the control base (slots 35 to 41): the owner, the host
// objects, the element and its rectangle, and the two property sets every
// control keeps. Only CControlBase and classes derived from it are made.
#pragma once

#include "zelvo/control_base.h"
#include "host/zelvo_ptr.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/property_set.h"

struct IElementHost;
struct IElementTree;
struct IHostWindow;
struct ILayoutManager;

class CControlCore : public IControlBase {
 public:
  CControlCore(const CControlCore&) = delete;
  CControlCore& operator=(const CControlCore&) = delete;

  // Takes the destructor's one slot (g++ would give a virtual destructor two): a
  // final class that is allocated on its own implements it as `delete this`; a
  // control base held as a member is destroyed with its component instead.
  virtual void Destroy() = 0;  // 35
  // Called by the component's Uninitialise: focus, capture and elements given
  // up, container forgotten, layout entry removed.
  virtual void Teardown() = 0;                                    // 36
  virtual int SetParent(IVisualControl* parent) = 0;              // 37
  virtual RECT* GetLocalRect(RECT* out) = 0;                      // 38
  virtual int OnSizeHook(const RECT* newRect);                    // 39
  virtual void OnApplyProperties(IPropertySet* properties);       // 40
  virtual void PrepareDeferredProperties(IPropertySet* pending);  // 41

  void SetOwner(IVisualControl* owner, IPeerWindow* peerWindow, int peerData) override;
  IPeerWindow* GetPeerWindow() override { return m_pPeerWindow; }
  int GetPeerData() override { return m_nPeerData; }

  // Also read by the component layers.
  int GetHandle() const { return m_hElement; }
  IVisualControl* GetOwner() const { return m_pOwner; }
  void SetUserData(int value) { m_nUserData = value; }
  int GetUserData() const { return m_nUserData; }
  IElementHost* GetElementHost() const { return m_pElementHost; }
  IElementTree* GetElementTree() const { return m_pElementTree; }
  IHostWindow* GetHostWindow() const { return m_pHostWindow; }
  ILayoutManager* GetLayoutManager() const { return m_pLayout; }
  // The rectangle as last read from the host or requested by properties.
  const RECT& GetBounds() const { return m_rcBounds; }

 protected:
  CControlCore() = default;
  // Not virtual (see Destroy); only derived classes destroy.
  ~CControlCore() = default;

  IElementTree* m_pElementTree = nullptr;
  IElementHost* m_pElementHost = nullptr;
  IHostWindow* m_pHostWindow = nullptr;
  ILayoutManager* m_pLayout = nullptr;
  IVisualControl* m_pOwner = nullptr;
  IPeerWindow* m_pPeerWindow = nullptr;
  int m_nPeerData = 0;
  TZelvoPtr<IPropertySet, ID_PROPERTY_SET> m_pendingProps;
  TZelvoPtr<IPropertySet, ID_PROPERTY_SET> m_eventProps;
  RECT m_rcBounds = {0, 0, 0, 0};
  int m_nInherited = 0;
  int m_hElement = 0;
  int m_nUserData = 0;
};
