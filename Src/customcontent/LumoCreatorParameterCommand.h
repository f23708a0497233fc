#pragma once

#include "customcontent/LumoCreatorCommand.h"
#include "host/library/Lumo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CustomContent {

/// Changes a parameter of the part, or adds one.
class LumoCreatorParameterCommand final : public LumoCreatorCommand {
public:
    enum class Operation { Set, Add };

    explicit LumoCreatorParameterCommand(Operation operation);

    ErrorCode Execute(const EditedPart& part, const LumoCreatorGlobals& globals) const override;
    ErrorCode Read(const XmlNode& element) override;

private:
    struct Value {
        Lumo::Cell cell;
        std::string global;  ///< Empty for a literal.
        int portIndex = 0;
        std::string text;  ///< The literal, or what stands in for a global that is not set.
    };

    ErrorCode ReadTypeElement(const XmlNode& element);
    ErrorCode ReadDetail(const XmlNode& element);
    ErrorCode ReadFlags(const XmlNode& element);
    ErrorCode ReadArrayValues(const XmlNode& element);
    ErrorCode ReadValue(const XmlNode& element, Lumo::Cell cell);
    static ErrorCode ReadGlobal(const XmlNode& element, Value& value);

    bool IsComplete() const;
    ErrorCode FindAndGrow(Lumo::ParameterBlock& variables, std::int32_t& index) const;
    ErrorCode Insert(Lumo::ParameterBlock& variables, std::int32_t& index) const;
    ErrorCode Write(Lumo::ParameterBlock& variables, std::int32_t index, Lumo::Cell cell,
                    std::string_view text) const;

    Operation operation;
    std::string position;  ///< The parameter beside which a new one goes.
    std::string name;
    Lumo::VarInfo info;
    std::optional<std::u16string> description;
    std::optional<std::uint8_t> flags;
    bool valuesGiven = false;
    std::vector<Value> values;
};

}  // namespace CustomContent
