#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

// Decodes a PNG or JPEG picture; null for anything that is not one.
std::shared_ptr<Texture> DecodePicture(const std::vector<uint8_t>& bytes, std::string name = {});
// Writes the texture as a PNG file, atomically (mode 0644).
bool SavePng(const Texture& texture, const std::filesystem::path& path);
// Reads a PNG file back (tests compare screenshots with it).
std::shared_ptr<Texture> LoadPng(const std::filesystem::path& path);

}  // namespace platform
