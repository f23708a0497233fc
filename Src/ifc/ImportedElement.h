#pragma once

#include "host/services/ImportRecords.h"
#include "objectmodel/MEPObject.h"

#include <cstdint>
#include <optional>
#include <string>

namespace IFC {

/// An element that is being made from a record. It is deleted unless it reaches the project.
class ImportedElement {
public:
    explicit ImportedElement(ObjectModel::MEPObjectRef object) : object(std::move(object)) {}
    ImportedElement(const ImportedElement&) = delete;
    ImportedElement& operator=(const ImportedElement&) = delete;
    ~ImportedElement() { ObjectModel::MEPObject::DeleteElement(object); }

    /// Null when the element could not be created.
    const ObjectModel::MEPObjectRef& Get() const { return object; }
    /// Gives it the record's location, layer and story, unturned and unmirrored.
    void PlaceLike(const IFCMEPElement& record);
    /// Hands the element over.
    ObjectModel::MEPObjectRef AddToProject();

private:
    ObjectModel::MEPObjectRef object;
};

/// The layer of that name, created or made shown and editable as needed; the first layer when that cannot be.
std::int16_t EnsureLayer(const std::string& name);

/// Nothing when the record's two directions span no plane.
std::optional<ObjectModel::PositionFrame> GetFrameOf(const IFCMEPElement& record);

/// Whether the library part has made only finite numbers of the imported ones.
bool HasFiniteParameters(const ObjectModel::MEPObject& object);

/// Whether, besides, its sections that are not round have stayed level or upright.
bool IsHeldByTheModel(const ObjectModel::MEPObject& object);

}  // namespace IFC
