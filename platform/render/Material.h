#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace platform {

// The fixed set of shader functions a material can name.
enum class Shader { Unlit, HueShift, Monochrome, Sepia, CrossFade, ProjectedShadow, Cutout };

// A named property bag read by the shader functions: "_MainTex", "_SubTex", "_MaskTex" (textures), "_Color"
// (colour), "_Blend" and "_Hue" (floats), "_ProjectMatrix" (4x4, row major: the shadow projection).
class Material {
public:
    explicit Material(Shader shader = Shader::Unlit) : shader_(shader) {}

    Shader GetShader() const { return shader_; }
    void SetShader(Shader shader) { shader_ = shader; }

    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
        textures_[name] = std::move(texture);
    }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetColor(const std::string& name, Color c) { colors_[name] = c; }
    Color GetColor(const std::string& name, Color fallback = Color::White()) const;
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name, float fallback = 0) const;
    void SetMatrix(const std::string& name, const std::array<float, 16>& m) { matrices_[name] = m; }
    std::array<float, 16> GetMatrix(const std::string& name) const;
    bool HasProperty(const std::string& name) const;

private:
    Shader shader_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::array<float, 16>> matrices_;
};

}  // namespace platform
