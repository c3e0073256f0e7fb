// The envelope in which an action record travels to the controller. Any plain struct converts to one:
//
//     sender.SendAction(RenameAction{.Name = "Summit"});
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Branwick::inline Mirrorcast {

class IAction {
public:
    template <class Record>
    requires(std::is_class_v<Record> && !std::is_same_v<Record, IAction>) IAction(Record record)
        : _type(&typeid(Record)), _record(std::make_shared<const Record>(std::move(record))) {}

    const std::type_info& Type() const { return *_type; }

    template <class Record>
    bool Is() const {
        return *_type == typeid(Record);
    }

    // Null unless the record is of exactly this type.
    template <class Record>
    const Record* As() const {
        return Is<Record>() ? static_cast<const Record*>(_record.get()) : nullptr;
    }

private:
    const std::type_info* _type;
    std::shared_ptr<const void> _record;
};

}  // namespace Branwick::inline Mirrorcast
