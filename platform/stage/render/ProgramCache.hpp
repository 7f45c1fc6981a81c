#pragma once

#include "platform/stage/base/Current.hpp"
#include "platform/stage/render/Catalog.hpp"
#include "platform/stage/render/Material.hpp"

namespace stage {

/// Programs by name, and the stage's own materials.
class ProgramCache : public Current<ProgramCache> {
public:
    ProgramCache();

    void add(std::string name, Program& program) { programs_[std::move(name)] = &program; }

    /// Null when there is none.
    Program* find(std::string_view name) const;

    /// The texture times the tint.
    Material& plain() const { return *plain_; }

    /// The same, as luminance only.
    Material& greyScale() const { return *greyScale_; }

private:
    Catalog<Program> programs_;
    Ref<Material> plain_;
    Ref<Material> greyScale_;
};

} // namespace stage
