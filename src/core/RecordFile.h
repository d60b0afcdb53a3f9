#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/ObjectHelper.h"
#include "core/StorageEngine.h"

// Loading and saving one record file of a store, with the store's own log channel and message prefix.
template <class T>
class RecordFile {
public:
    using Logger = void (*)(const std::string&);

    // The record in the file; null when the file is missing or holds null. An unreadable file is logged as
    // prefix + error text and kept as "<file>.damaged", so the fresh record the caller makes never overwrites
    // what the player had.
    static std::shared_ptr<T> Load(std::string_view folder, std::string_view file, bool setDefaults, Logger log,
                                   const std::string& prefix) {
        try {
            if (!StorageEngine::FileExists(folder, file)) return nullptr;
            return ObjectHelper<T>::JSonDeserialize(StorageEngine::ReadFile(folder, file), setDefaults);
        } catch (const std::exception& error) {
            log(prefix + error.what());
            KeepAsDamaged(folder, file, log);
            return nullptr;
        }
    }

    // Writes the record atomically; on failure logs prefix + error text, leaves the old file and returns false.
    static bool Save(std::string_view folder, std::string_view file, const T& record, Logger log,
                     const std::string& prefix) {
        try {
            StorageEngine::WriteFile(folder, file, ObjectHelper<T>::JSonSerialize(record));
            return true;
        } catch (const std::exception& error) {
            log(prefix + error.what());
            return false;
        }
    }

    static void KeepAsDamaged(std::string_view folder, std::string_view file, Logger log) {
        try {
            if (StorageEngine::FileExists(folder, file)) StorageEngine::KeepAsDamaged(folder, file);
        } catch (const std::exception& error) {
            log(std::string("Cannot keep the damaged file: ") + error.what());
        }
    }
};
