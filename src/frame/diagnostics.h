// Lines for the debugger output, the module's only error channel.
#pragma once

// "Zelvo[Error]" lines of the module frame; at most 1023 characters are sent.
void LogFrameError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "[Zelvo_Error]" lines of host access; at most 1022 characters are sent.
void LogHostError(const char* format, ...) __attribute__((format(printf, 1, 2)));
