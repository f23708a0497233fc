#pragma once

namespace ObjectModel {

/// What the cable-carrier classes have in common; reached by casting an MEP object.
class ICableCarrier {
public:
    virtual void SetCovered(bool covered) = 0;
    virtual bool IsCovered() const = 0;

protected:
    ~ICableCarrier() = default;
};

}  // namespace ObjectModel
