// Path pieces for finding the host's configuration and factory module. Sizes count
// the terminator. Each routine that copies or appends does so only when the whole
// piece fits and otherwise skips it, so an over-long path comes out shortened and
// then fails to load. Results: 1 done, 0 bad arguments (destination untouched).
#pragma once

// Null, or no colon anywhere and no leading backslash. "/x" and "" are relative.
int IsRelativePath(const char* path);
// Null, empty, or only spaces and tabs.
int IsBlank(const char* text);

int CopyIfFits(char* dst, int size, const char* src);
int AppendIfFits(char* dst, int size, const char* src);
// The first n characters of src, terminated, only if 0 < n < size.
int CopyPrefix(char* dst, int size, const char* src, int n);
// The last backslash, or failing that the last forward slash, or null.
const char* FindLastSeparator(const char* path);

// "<host directory>\<name>".
int JoinHostDir(const char* name, char* out, int size);
// name placed in the folder of file (file itself plus a backslash if it has none).
int JoinBesideFile(const char* file, const char* name, char* out, int size);
// "<dir>\<name>", or name alone when dir is blank.
void JoinDirAndName(const char* dir, const char* name, char* out, int size);
// src without leading and trailing spaces and tabs; empty when it does not fit.
void TrimBlanks(const char* src, char* dst, int size);

// Folder of the host's executable, without the trailing backslash; cached once known.
const char* GetHostDirectory();
