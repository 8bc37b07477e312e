/*
 * Looks properties up by name in four separate maps, one per value type; a name that is not set
 * gives null, the caller's fallback or the identity matrix, and reading adds no entry.
 */
#include "platform/render/Material.h"

namespace platform {

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

Color Material::GetColor(const std::string& name, Color fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

std::array<float, 16> Material::GetMatrix(const std::string& name) const {
    auto it = matrices_.find(name);
    if (it != matrices_.end()) return it->second;
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

bool Material::HasProperty(const std::string& name) const {
    // Only the key is tested, so a texture set to null still counts as present.
    return textures_.count(name) || colors_.count(name) || floats_.count(name) || matrices_.count(name);
}

}  // namespace platform
