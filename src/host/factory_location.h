// Finding and loading the host's factory module and obtaining its factory object.
#pragma once

#include "zelvo/host/component_factory.h"
#include "zwin/win32.h"

// The factory object from the module given by SetFactoryHandle or named by the
// configuration file; null (with a diagnostics line) when any step fails.
ComponentFactory* LoadComponentFactory(const char* configPath);
HMODULE LoadFactoryModule(const char* configPath);
ComponentFactory* CreateFactoryObject(HMODULE module, int componentId);

// The configuration file that configPath leads to: "Zelvo.ini" beside the host
// when empty, a relative name placed beside the host, then the redirect chain.
void ResolveConfigFile(const char* configPath, char* out, int size);
// Follows "Redirect"/"Path" from file; a relative target ends the chain, and so
// does a target that was already read (that would go round for ever).
void FollowRedirect(const char* file, char* out, int size);
// The factory module's path named by configFile.
void ReadFactoryDllPath(const char* configFile, char* out, int size);
void ResolveRelativeDllPath(const char* configFile, const char* value, char* out, int size);
