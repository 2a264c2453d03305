// Finding and loading the host's factory module and obtaining its factory object.
#pragma once

#include "zelvo/host/component_factory.h"
#include "zwin/win32.h"

// The factory object from the module given by SetFactoryHandle or named by the
// configuration file; null (with a diagnostics line) when any step fails. The
// module stays held for the caller until it hands *leased (null for the host's
// handle) to ReleaseFactoryModule: it holds code of what the factory makes.
ComponentFactory* LeaseComponentFactory(const char* configPath, HMODULE* leased);
// The same without holding the module: the object lasts while the configuration
// does.
ComponentFactory* LoadComponentFactory(const char* configPath);
// The host's handle, or the configured module with a new library reference
// that the caller owns.
HMODULE LoadFactoryModule(const char* configPath);
// Reads the configuration and loads what it names, every time it is called.
HMODULE LoadConfiguredFactoryModule(const char* configPath);
ComponentFactory* CreateFactoryObject(HMODULE module, int componentId);
// As CreateFactoryObject, with the module's CreateComponent already looked up
// (null when it lacks one).
ComponentFactory* CreateFactoryWith(PFN_CreateComponentExport create, int componentId);

// The configuration file that configPath leads to: "Zelvo.ini" beside the host
// when empty, a relative name placed beside the host, then the redirect chain.
void ResolveConfigFile(const char* configPath, char* out, int size);
// Follows "Redirect"/"Path" from file; a relative target ends the chain, and so
// does a target that was already read (that would go round for ever).
void FollowRedirect(const char* file, char* out, int size);
// The factory module's path named by configFile.
void ReadFactoryDllPath(const char* configFile, char* out, int size);
void ResolveRelativeDllPath(const char* configFile, const char* value, char* out, int size);
