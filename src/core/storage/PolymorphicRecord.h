#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

class JsonVisitor;

// Root of the records that can sit in a place typed as their base (a card list holding every kind of card).
// Such a class lists its members in a virtual Fields that starts with its base's:
//     void Fields(JsonVisitor& v) override { GameCard::Fields(v); v("eqc", Category); }
// and registers its concrete classes by name, which is written as "$type" so the record reads back as itself.
class PolymorphicRecord {
public:
    virtual ~PolymorphicRecord() = default;
    virtual void Fields(JsonVisitor& v) = 0;
};

// The registry of concrete polymorphic records by their "$type" name. Register each class once, for example at
// namespace scope in its header:  inline const bool kGameCardSpellType = RecordTypes::Register<GameCardSpell>(
// "GameCardSpell");
class RecordTypes {
public:
    using Factory = std::function<std::shared_ptr<PolymorphicRecord>()>;

    template <class T>
    static bool Register(std::string name) {
        Add(typeid(T), std::move(name), [] { return std::static_pointer_cast<PolymorphicRecord>(std::make_shared<T>()); });
        return true;
    }

    // A new record of the named class; throws RecordError for an unknown name.
    static std::shared_ptr<PolymorphicRecord> Create(std::string_view name);
    // The registered name of a class; throws RecordError when it was never registered.
    static const std::string& NameOf(const std::type_info& type);

private:
    static void Add(const std::type_info& type, std::string name, Factory factory);
};
