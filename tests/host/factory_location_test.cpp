// Finding the configuration file through its redirect chain, the factory
// module's path inside it, and loading the factory.
#include "host/factory_location.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_access_fixture.h"
#include "loaded_module.h"

namespace zelvo_test {
namespace {

using FactoryLocationTest = HostAccessTest;

// Returns what ResolveConfigFile left in a full MAX_PATH buffer. The buffer starts as "stale", so
// a call that writes nothing shows up as that word and can't be mistaken for an empty result.
std::string ResolvedConfig(const char* configPath) {
  char out[MAX_PATH] = "stale";
  ResolveConfigFile(configPath, out, MAX_PATH);
  return out;
}

// Returns the module path that ReadFactoryDllPath builds from one configuration file. As above,
// "stale" in the result means nothing was written, while an empty string means an empty path was.
std::string FactoryDllPath(const std::string& configFile) {
  char out[MAX_PATH] = "stale";
  ReadFactoryDllPath(configFile.c_str(), out, MAX_PATH);
  return out;
}

TEST_F(FactoryLocationTest, AnEmptyPathMeansZelvoIniBesideTheHost) {
  EXPECT_EQ(ResolvedConfig(""), ProgramFolder() + "\\Zelvo.ini");
  EXPECT_EQ(ResolvedConfig(nullptr), ProgramFolder() + "\\Zelvo.ini");
  // A relative name is joined to the program's folder as well. No other.ini has to exist there,
  // because a missing file keeps its path.
  EXPECT_EQ(ResolvedConfig("other.ini"), ProgramFolder() + "\\other.ini");
}

TEST_F(FactoryLocationTest, ARelativeRedirectEndsTheChainBesideTheFile) {
  // The value sub\other.ini is relative, so it is joined to the folder of the file that holds it.
  // The second file redirects too, with an absolute path, and the expected result shows that this
  // redirect is not followed once a relative one has been taken.
  std::string top = WriteIni("Zelvo.ini", "[Redirect]\nPath=sub\\other.ini\n");
  WriteIni("sub\\other.ini", "[Redirect]\nPath=" + m_folder.PathOf("third.ini") + "\n");
  EXPECT_EQ(ResolvedConfig(top.c_str()), m_folder.PathOf("sub\\other.ini"));
}

TEST_F(FactoryLocationTest, AbsoluteRedirectsAreFollowedAgain) {
  // A second folder, so the absolute redirect leaves the folder of the first file and the result
  // can't come from joining names beside it.
  TestFolder cfg;
  std::string top = WriteIni("Zelvo.ini", "[Redirect]\nPath=" + cfg.PathOf("a.ini") + "\n");
  // The CRLF line ends and the blanks around the equals sign must not become part of the path, or
  // b.ini would not be found.
  cfg.WriteFile("a.ini", "[Redirect]\r\nPath = " + cfg.PathOf("b.ini") + "\r\n");
  cfg.WriteFile("b.ini", "[361]\nDLL=x.dll\n");
  EXPECT_EQ(ResolvedConfig(top.c_str()), cfg.PathOf("b.ini"));
}

TEST_F(FactoryLocationTest, ABlankOrMissingRedirectKeepsTheFile) {
  // The value holds only spaces and a tab, which counts as no redirect. The chain ends at the file
  // itself.
  std::string blank = WriteIni("blank.ini", "[Redirect]\nPath=  \t \n");
  EXPECT_EQ(ResolvedConfig(blank.c_str()), blank);
  std::string missing = m_folder.PathOf("missing.ini");
  EXPECT_EQ(ResolvedConfig(missing.c_str()), missing);
}

// The chain runs a.ini, b.ini, a.ini. The third step is already visited, so the result is b.ini,
// the last file before the repeat, and one line naming both files is logged.
TEST_F(FactoryLocationTest, ARedirectLoopStopsAtTheFileThatWouldGoBack) {
  std::string a = m_folder.PathOf("a.ini");
  std::string b = m_folder.PathOf("b.ini");
  WriteIni("a.ini", "[Redirect]\nPath=" + b + "\n");
  WriteIni("b.ini", "[Redirect]\nPath=" + a + "\n");
  EXPECT_EQ(ResolvedConfig(a.c_str()), b);
  EXPECT_EQ(m_capture.Messages(),
            (std::vector<std::string>{"[Zelvo_Error] Redirect loop: " + b + " leads back to " + a +
                                      "; using " + b + ".\n"}));
  // Drops the line logged by the first loop, so the count of one below belongs to the
  // self-redirect alone.
  m_capture.Clear();
  // A file that redirects to itself under another case is the shortest loop. The path comes back
  // as it was passed in, not in the capitals of the redirect.
  std::string self = WriteIni("self.ini", "[Redirect]\nPath=" + m_folder.PathOf("SELF.INI") + "\n");
  EXPECT_EQ(ResolvedConfig(self.c_str()), self) << "file names ignore case";
  EXPECT_EQ(m_capture.Messages().size(), 1u);
}

TEST_F(FactoryLocationTest, NamesThatOnlyBeginAlikeAreNoLoop) {
  // Each target shares its beginning with a file already visited: longer, then shorter.
  std::string a = WriteIni("a.ini", "[Redirect]\nPath=" + m_folder.PathOf("a.ini2") + "\n");
  WriteIni("a.ini2", "[Redirect]\nPath=" + m_folder.PathOf("a.in") + "\n");
  WriteIni("a.in", "[361]\nDLL=x.dll\n");
  // A loop check that compared only the shared beginning would have stopped at a.ini or a.ini2 and
  // logged a loop.
  EXPECT_EQ(ResolvedConfig(a.c_str()), m_folder.PathOf("a.in"));
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
}

TEST_F(FactoryLocationTest, AResultWithNoRoomIsNotWritten) {
  std::string ini = WriteIni("Zelvo.ini", "[361]\nDLL=x.dll\n");
  char out[8] = "stale";
  // Sizes 0 and -1 both mean no room, so the text already in the buffer has to survive both calls.
  ResolveConfigFile(ini.c_str(), out, 0);
  ReadFactoryDllPath(ini.c_str(), out, -1);
  EXPECT_STREQ(out, "stale");
  // The size promises room but there is no buffer. Nothing can be compared here: the test passes
  // if both calls return.
  ResolveConfigFile(ini.c_str(), nullptr, MAX_PATH);
  ReadFactoryDllPath(ini.c_str(), nullptr, MAX_PATH);
}

TEST_F(FactoryLocationTest, WithValidationAMissingFactoryNamesTheFileReadAndTheOneAskedFor) {
  struct Case {
    const char* configPath;
    std::string file;
    std::string asked;
  };
  // A null or empty path is reported as asked for under the default name Zelvo.ini, while the
  // other rows repeat the caller's own spelling. In each row the file actually read is given with
  // the program's folder in front.
  const Case cases[] = {
      {nullptr, ProgramFolder() + "\\Zelvo.ini", "Zelvo.ini"},
      {"", ProgramFolder() + "\\Zelvo.ini", "Zelvo.ini"},
      {"absent.ini", ProgramFolder() + "\\absent.ini", "absent.ini"},
      // Windows tells a missing folder from a missing file; both are missing here.
      {"nowhere\\absent.ini", ProgramFolder() + "\\nowhere\\absent.ini", "nowhere\\absent.ini"},
  };
  // The variable belongs to the whole process, so it is removed after the loop to keep validation
  // out of later tests. The checks in the loop are EXPECT rather than ASSERT because an ASSERT
  // would return before the removal.
  SetEnvironmentVariableA("ZELVO_VALIDATE", "1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    m_capture.Clear();
    EXPECT_EQ(LoadFactoryModule(c.configPath), nullptr);
    EXPECT_EQ(m_capture.Messages().size(), 1u) << m_capture.Text();
    // Looks for this part inside the message, so text before or after it may change without
    // failing the test.
    EXPECT_NE(m_capture.Text().find("Zelvo[Validate] factory module not found: configuration "
                                    "file \"" +
                                    c.file + "\" (missing) (from \"" + c.asked +
                                    "\") has no [361] DLL entry"),
              std::string::npos)
        << m_capture.Text();
  }
  SetEnvironmentVariableA("ZELVO_VALIDATE", nullptr);
}

TEST_F(FactoryLocationTest, TheFactoryDllPath) {
  TestFolder bin;
  struct Case {
    const char* name;
    std::string ini;
    std::string expected;
  };
  // Ends in a backslash, so it is also the whole expected result when no DLL value exists: the
  // empty name is still joined to the file's folder.
  const std::string dir = m_folder.Path() + "\\";
  // An absolute DLL value is used alone. A relative one goes behind DllPath unless
  // NotUseDefaultDllPath is 1, and a relative DllPath is itself taken from the file's folder, so
  // lib and x.dll give dir + "lib\x.dll". Without DllPath the name goes beside the file.
  const Case cases[] = {
      {"absolute, blanks trimmed", "[361]\nDLL=\t " + bin.PathOf("f.dll") + "  \n",
       bin.PathOf("f.dll")},
      {"space inside kept", "[361]\nDLL=C:\\Program Files\\f.dll\n", "C:\\Program Files\\f.dll"},
      {"default folder in front",
       "[361]\nDLL=  x.dll  \n[DefaultValue]\nDllPath=" + bin.Path() + "\n", bin.PathOf("x.dll")},
      {"beside the file only",
       "[361]\nDLL=  x.dll  \nNotUseDefaultDllPath= 1 \n[DefaultValue]\nDllPath=" + bin.Path() +
           "\n",
       dir + "x.dll"},
      {"flag other than 1",
       "[361]\nDLL=x.dll\nNotUseDefaultDllPath=0\n[DefaultValue]\nDllPath=" + bin.Path() + "\n",
       bin.PathOf("x.dll")},
      {"relative default folder", "[361]\nDLL=x.dll\n[DefaultValue]\nDllPath=lib\n",
       dir + "lib\\x.dll"},
      {"no default folder", "[361]\nDLL=x.dll\n", dir + "x.dll"},
      {"forward slash counts as relative", "[361]\nDLL=/lib/f.dll\n", dir + "/lib/f.dll"},
      {"no key", "[other]\nDLL=x.dll\n", dir},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string ini = WriteIni("Zelvo.ini", c.ini);
    EXPECT_EQ(FactoryDllPath(ini), c.expected);
  }
}

// The flag is trimmed into 10 bytes, the DLL value into 260, the default folder
// and a redirect are read with at most 259 characters.
TEST_F(FactoryLocationTest, TheFactoryDllPathAtItsBufferLimits) {
  TestFolder bin;
  const std::string dir = m_folder.Path() + "\\";
  const std::string defaults = "[DefaultValue]\nDllPath=" + bin.Path() + "\n";
  const std::string longest = "C:\\" + std::string(256, 'a');  // 259 characters
  // 303 characters. Cut to 259 it fills a 260-byte buffer together with its terminator, so neither
  // the separator nor x.dll fits behind it and the folder stands alone in the last case.
  const std::string longFolder = "D:\\" + std::string(300, 'b');
  struct Case {
    const char* name;
    std::string ini;
    std::string expected;
  };
  // Both 1x and 100000000 switch the default folder off, so the flag need not be exactly 1. Ten
  // digits need 11 bytes and don't fit in 10, so the flag reads as empty and the default folder
  // applies. Likewise a DLL value of 260 characters needs 261 bytes and leaves only the folder and
  // its separator.
  const Case cases[] = {
      {"flag only begins with 1", "[361]\nDLL=x.dll\nNotUseDefaultDllPath=1x\n" + defaults,
       dir + "x.dll"},
      {"flag of nine characters fits",
       "[361]\nDLL=x.dll\nNotUseDefaultDllPath=100000000\n" + defaults, dir + "x.dll"},
      {"flag of ten characters reads as empty",
       "[361]\nDLL=x.dll\nNotUseDefaultDllPath=1000000000\n" + defaults, bin.PathOf("x.dll")},
      {"absolute value of 259 characters", "[361]\nDLL=" + longest + "\n", longest},
      {"value of 260 characters reads as empty", "[361]\nDLL=" + longest + "b\n" + defaults,
       bin.Path() + "\\"},
      {"default folder cut at 259 characters",
       "[361]\nDLL=x.dll\n[DefaultValue]\nDllPath=" + longFolder + "\n", longFolder.substr(0, 259)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string ini = WriteIni("Zelvo.ini", c.ini);
    EXPECT_EQ(FactoryDllPath(ini), c.expected);
  }
}

TEST_F(FactoryLocationTest, AnOverLongRedirectIsCutAt259Characters) {
  // The file name alone has 304 characters, so the cut falls inside it or earlier. The shortened
  // path names no file written here, which ends the chain.
  const std::string target = m_folder.PathOf(std::string(300, 'r') + ".ini");
  std::string top = WriteIni("Zelvo.ini", "[Redirect]\nPath=" + target + "\n");
  EXPECT_EQ(ResolvedConfig(top.c_str()), target.substr(0, 259));
}

TEST_F(FactoryLocationTest, LoadsTheFactoryNamedThroughARedirect) {
  // The copy has a path of its own, so the lookups by full path below can't find the reference
  // factory in the program's folder instead.
  m_folder.CopyFileIn(RefHostPath(), "host\\ZelFact.dll");
  TestFolder cfg;
  std::string top = WriteIni("Zelvo.ini", "[Redirect]\nPath=" + cfg.PathOf("real.ini") + "\n");
  cfg.WriteFile("real.ini", "[361]\nDLL=" + m_folder.PathOf("host\\ZelFact.dll") + "\n");
  HMODULE module = LoadFactoryModule(top.c_str());
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module, GetModuleHandleA(m_folder.PathOf("host\\ZelFact.dll").c_str()));
  ComponentFactory* factory = LoadComponentFactory(top.c_str());
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(factory->GetComponentID(), ID_COMPONENT_FACTORY);
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
  // LoadFactoryModule's reference is the caller's; the factory object's module
  // is held by the configuration, until the next one.
  EXPECT_EQ(FreeLibrary(module), TRUE);
  // The caller's reference is gone, so only the one taken for the configuration by
  // LoadComponentFactory keeps the module loaded. Clearing the configuration then gives that up
  // and the module unloads.
  EXPECT_EQ(GetModuleHandleA(m_folder.PathOf("host\\ZelFact.dll").c_str()), module);
  SetDLLRegistry(nullptr);
  EXPECT_EQ(GetModuleHandleA(m_folder.PathOf("host\\ZelFact.dll").c_str()), nullptr);
}

TEST_F(FactoryLocationTest, AHandedInFactoryModuleIsUsedWithoutReadingAnything) {
  LoadedModule refhost("ZelFact.dll");
  ASSERT_NE(refhost.Handle(), nullptr);
  // The file names a module without the export. Reading it would yield null and log errors, so a
  // factory with no messages proves that the handed-in handle came first.
  std::string ini = WriteIni("Zelvo.ini", "[361]\nDLL=" + FactoryWithoutExportPath() + "\n");
  SetDLLRegistry(ini.c_str());
  ASSERT_EQ(SetFactoryHandle(refhost.Handle()), refhost.Handle());
  EXPECT_EQ(LoadFactoryModule(ini.c_str()), refhost.Handle());
  EXPECT_NE(LoadComponentFactory(nullptr), nullptr);
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
}

TEST_F(FactoryLocationTest, EveryFailureYieldsNullWithItsLines) {
  struct Case {
    const char* name;
    std::string dll;
    std::vector<std::string> lines;
  };
  // The rows fail one stage later each time: loading the module, finding its export, calling it.
  // The last two log the cause first and then a second line for the factory that could not be
  // created.
  const Case cases[] = {
      {"no such module",
       m_folder.PathOf("nowhere\\ZelFact.dll"),
       {"[Zelvo_Error] Load ZelFact.dll Fail.\n"}},
      {"no CreateComponent export",
       FactoryWithoutExportPath(),
       {"[Zelvo_Error] Can't find CreateComponent().\n",
        "[Zelvo_Error] Create ComponentFactory in ZelFact.dll Fail\n"}},
      {"CreateComponent returns null",
       FactoryReturningNullPath(),
       {"[Zelvo_Error] CreateComponent(ComponentId=361) return null.\n",
        "[Zelvo_Error] Create ComponentFactory in ZelFact.dll Fail\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_capture.Clear();
    std::string ini = WriteIni("Zelvo.ini", "[361]\nDLL=" + c.dll + "\n");
    EXPECT_EQ(LoadComponentFactory(ini.c_str()), nullptr);
    EXPECT_EQ(m_capture.Messages(), c.lines);
  }
  m_capture.Clear();
  // A missing configuration ends in the same line as a missing module, and the line says
  // ZelFact.dll although no file named it.
  EXPECT_EQ(LoadComponentFactory(m_folder.PathOf("absent.ini").c_str()), nullptr);
  EXPECT_EQ(m_capture.Messages(),
            (std::vector<std::string>{"[Zelvo_Error] Load ZelFact.dll Fail.\n"}));
}

}  // namespace
}  // namespace zelvo_test
