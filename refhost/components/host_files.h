// Whole-file reads and writes by host path (Windows spelling, which the Linux
// platform layer maps onto the Linux tree), for the host's pictures.
#pragma once

#include <cstddef>
#include <vector>

bool ReadHostFile(const char* hostPath, std::vector<unsigned char>* out);
bool WriteHostFile(const char* hostPath, const void* data, size_t size);
