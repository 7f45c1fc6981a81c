#pragma once

#include "platform/stage/scene/Scene.hpp"
#include "qo/kivo/DialogManager.hpp"

namespace qo::kivo {

/// Ties a dialog manager's life to its scene's.
class TreeComponent : public stage::Component {
public:
    static constexpr auto Name = "_qo_x_tree_component_";

    TreeComponent() { setName(Name); }

    const std::shared_ptr<DialogManager>& getManager() const { return manager_; }

private:
    void onAdd() override { manager_ = std::make_shared<DialogManager>(*owner()); }
    void onRemove() override { std::exchange(manager_, nullptr)->reset(); }

    std::shared_ptr<DialogManager> manager_;
};

class LegacyDialogManager {
public:
    LegacyDialogManager() = delete;

    /// The running scene's manager. Asking while the scene changes is reported, and answered all the same.
    static std::shared_ptr<IDialogManager> getInstance();

    /// Gives the scene a manager if it has none.
    static std::shared_ptr<IDialogManager> getManager(stage::Scene& scene);
};

} // namespace qo::kivo
