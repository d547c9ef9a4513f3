/*
 * Keeps both sides of ownership in step: the owner's list and the component's owner pointer change
 * together. Destruction marks the whole owned tree first, then frees the owned components from the
 * back of the list, and only then leaves the owner.
 */
#include "platform/forms/Component.h"

#include "platform/system/types/SysErrors.h"

#include <algorithm>

TObject::~TObject() = default;

void TObject::Free() {
    BeforeDestruction();
    delete this;
}

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    MarkDestroying();
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(const AnsiString& name) const {
    if (name.IsEmpty()) return nullptr;
    // Upper case keeps a name's length: only names as long are compared.
    const AnsiString key = name.UpperCase();
    for (TComponent* c : components_)
        if (c->Name.Length() == key.Length() && c->Name.UpperCase() == key) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    // A component coming from another owner leaves that list first, so it never stands in two
    // lists and is not freed twice.
    if (!component || component->owner_ == this) return;
    if (component->owner_) component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it == components_.end()) return;
    components_.erase(it);
    component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        // Off the list before it is freed: the loop then ends, and the destructor finds no owner
        // to call back.
        RemoveComponent(last);
        last->Free();
    }
}

TComponent* TComponent::GetComponent(int index) const {
    if (index < 0 || index >= GetComponentCount())
        throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
    return components_[static_cast<std::size_t>(index)];
}

void TComponent::MarkDestroying() {
    // Derived and base destructors both call this; the second call stops here.
    if (destroying_) return;
    destroying_ = true;
    for (TComponent* c : components_) c->MarkDestroying();
}
