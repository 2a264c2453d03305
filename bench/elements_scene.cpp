/*
 * Plays every step of the demo scene once while constructing, so that later frames all draw its
 * final state. Each frame then needs Update before Repaint: Update clears the surface's recorded
 * operations, and Repaint paints the scene and returns how many were recorded. Without the
 * clearing, the count would include earlier frames.
 */
#include "elements_scene.h"

CElementsScene::CElementsScene()
    : m_scene(CBenchSession::Get().Host(), CBenchSession::Get().Assets()) {
  if (!m_scene.Error().empty()) BenchFail(m_scene.Error());
  for (size_t step = 0; step < m_scene.StepCount(); ++step) m_scene.Play(step);
  m_surface = CBenchSession::Get().Host().NewSurface(CDemoScene::kWidth, CDemoScene::kHeight);
  if (m_surface == nullptr) BenchFail("the factory has no surfaces");
}

void CElementsScene::Update(int) { m_surface->ClearOps(); }

int CElementsScene::Repaint() {
  m_scene.Paint(m_surface);
  return m_surface->GetOpCount();
}
