// The reference host's item (component 337): the picture that PID_ITEM_NAME
// names, in the middle of the cell that SetSize gives it (the rule is in
// refhost/host_properties.h). It paints only onto reference-host surfaces.
#pragma once

#include <string>

#include "components/host_drawable.h"
#include "components/host_picture.h"
#include "zelvo/host/item_element.h"

class CHostItem final : public THostDrawable<CHostItem, IItemElement> {
 public:
  CHostItem();

  // Visible and showing a picture, composites it within the cell at (x, y) and
  // clip (null: none); 1 when it handed the surface a part of it.
  int DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) override;
  int GetWidth() override { return m_nWidth; }
  int GetHeight() override { return m_nHeight; }

  void ReservedItemElement17() override {}
  // Takes PID_ITEM_NAME when present as a string; 0 only for a null set.
  int ApplyProperties(IPropertySet* properties) override;
  // Negative sides count as 0.
  int SetSize(int cx, int cy) override;

  const std::string& GetName() const { return m_strName; }
  bool HasPicture() const { return !m_picture.IsEmpty(); }

 private:
  int m_nWidth = 0;
  int m_nHeight = 0;
  std::string m_strName;  // as read, also when it names no picture
  CHostPicture m_picture;
};
