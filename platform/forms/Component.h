#pragma once
// The root of the object model. A component belongs to an owner and is freed
// with it; components are found by Name.
#include "platform/base/Property.h"
#include "platform/system/text/AnsiString.h"

#include <vector>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    // Frees the object the way the class library does: BeforeDestruction runs
    // while the whole object still exists (a form's OnDestroy runs there),
    // then the destructor. Plain `delete` skips BeforeDestruction.
    void Free();
    virtual void BeforeDestruction() {}
};

// Frees the object and clears the pointer.
template <class T>
void FreeAndNil(T*& object) {
    T* doomed = object;
    object = nullptr;
    if (doomed) doomed->Free();
}

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    AnsiString Name;
    int Tag = 0;

    ReadOnlyProperty<TComponent*> Owner = BindReadOnly<&TComponent::GetOwner>(this);
    ReadOnlyProperty<int> ComponentCount = BindReadOnly<&TComponent::GetComponentCount>(this);
    IndexedProperty<TComponent*> Components = BindIndexed<&TComponent::GetComponent>(this);

    // Case-insensitive, among the directly owned components; null when absent.
    TComponent* FindComponent(const AnsiString& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Frees the owned components, the last created first.
    void DestroyComponents();

    bool Destroying() const { return destroying_; }

    TComponent* GetOwner() const { return owner_; }
    int GetComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* GetComponent(int index) const;

protected:
    // Marks this component and everything it owns as going away, so that no
    // event reaches a handler of a half-destroyed object.
    void MarkDestroying();

private:
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    bool destroying_ = false;
};
