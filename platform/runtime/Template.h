#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/runtime/Math.h"

namespace platform {

class SceneObject;

// A factory that builds a subtree (the scene data of a popup, a view, a row) under a parent and
// returns its root. An empty template is "missing": instantiating it gives null, which callers rely on.
class Template {
public:
    using Factory = std::function<SceneObject*(SceneObject& parent)>;

    Template() = default;
    explicit Template(Factory factory, Transform transform = {})
        : factory_(std::move(factory)), transform_(transform) {}

    bool Valid() const { return static_cast<bool>(factory_); }
    const Transform& LocalTransform() const { return transform_; }

private:
    friend SceneObject* Instantiate(const Template& tmpl, SceneObject* parent);
    Factory factory_;
    Transform transform_;
};

// Builds the template under the parent with the template's local position, rotation and scale. The
// subtree's OnCreate hooks run after the whole subtree exists. Null when the template or parent is missing.
SceneObject* Instantiate(const Template& tmpl, SceneObject* parent);

// The typed form: null (and nothing left behind) when the built root is not a T.
template <class T>
T* Instantiate(const Template& tmpl, SceneObject* parent);

// Templates by name, for scenes that look them up.
class TemplateRegistry {
public:
    void Register(const std::string& name, Template tmpl) { templates_[name] = std::move(tmpl); }
    // An empty template when none has that name.
    Template Find(const std::string& name) const {
        auto it = templates_.find(name);
        return it == templates_.end() ? Template() : it->second;
    }

private:
    std::map<std::string, Template> templates_;
};

}  // namespace platform
