// PNG bytes to and from pixels with stb, for files the tests write and read.
#pragma once

#include <string>
#include <vector>

bool EncodeTestPng(int width, int height, int channels, const unsigned char* data,
                   std::string* file);
// Any PNG as RGBA bytes.
bool DecodeTestPng(const std::string& file, int* width, int* height,
                   std::vector<unsigned char>* rgba);
