/*
 * Brings up the one host session and tears it down at program exit. Get makes the scratch folder
 * first, then the constructor starts the host in it and looks up the module's exports. Each step
 * that fails ends the program through BenchFail.
 */
#include "bench_session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// mkdtemp replaces the six X's inside the string's own buffer, so the returned name is the folder
// made.
std::string NewScratchFolder() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) BenchFail("no temporary folder: " + error.message());
  std::string folder = (base / "zelvo-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr)
    BenchFail("cannot make a scratch folder in " + base.string());
  return folder;
}

}  // namespace

void BenchFail(const std::string& why) {
  std::fprintf(stderr, "zelvo bench: %s\n", why.c_str());
  std::exit(1);
}

CBenchSession& CBenchSession::Get() {
  static CBenchSession session(NewScratchFolder());
  return session;
}

CBenchSession::CBenchSession(const std::string& scratch) : m_scratch(scratch), m_host(scratch) {
  if (!m_host.IsReady()) BenchFail(m_host.Error());
  m_assets = m_host.ProgramFolder() + "\\..\\assets";
  // Loaded already by the session: this only finds it and holds one more reference.
  m_module = LoadLibraryA((m_host.ProgramFolder() + "\\" + kZelvoModuleFile).c_str());
  if (m_module == nullptr) BenchFail(std::string("cannot find ") + kZelvoModuleFile);
  m_create = GetZelvoExport<PFN_CreateComponent>(m_module, ZELVO_EXPORT_CREATE_COMPONENT);
  m_freeMap = GetZelvoExport<PFN_ZelvoDllFreeMap>(m_module, ZELVO_EXPORT_FREE_MAP);
  m_canUnload = GetZelvoExport<PFN_ZelvoDllCanUnloadNow>(m_module, ZELVO_EXPORT_CAN_UNLOAD_NOW);
  // Checked together here, so users of the session need not test the exports for null.
  if (m_create == nullptr || m_freeMap == nullptr || m_canUnload == nullptr)
    BenchFail("the module lacks its exports");
}

// The host finishes before its folder is deleted. With the error code, a failed removal is ignored
// instead of throwing.
CBenchSession::~CBenchSession() {
  m_host.Finish();
  std::error_code error;
  std::filesystem::remove_all(m_scratch, error);
  // The module stays loaded: the session's own reference goes with it.
}
