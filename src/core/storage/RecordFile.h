#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/storage/EncryptionHelper.h"
#include "core/storage/ObjectHelper.h"
#include "core/storage/StorageEngine.h"

// Loading and saving one record file of a store, with the store's own log channel and message prefix. An
// encrypted file holds the record's JSON text through EncryptionHelper.
template <class T>
class RecordFile {
public:
    using Logger = void (*)(const std::string&);

    // The record in the file; null when the file is missing or holds null. An unreadable file (or a folder in its
    // place) is logged as prefix + error text and kept as "<file>.damaged", so the fresh record the caller makes
    // never overwrites what the player had.
    static std::shared_ptr<T> Load(std::string_view folder, std::string_view file, bool setDefaults, Logger log,
                                   const std::string& prefix, bool encrypted = false) {
        try {
            if (!StorageEngine::FileExists(folder, file)) {
                if (StorageEngine::NameIsTaken(folder, file)) throw StorageError("not a file");
                return nullptr;
            }
            const std::string text =
                encrypted ? EncryptionHelper::DecryptFromBytes_AesToString(StorageEngine::ReadFileBytes(folder, file))
                          : StorageEngine::ReadFile(folder, file);
            return ObjectHelper<T>::JSonDeserialize(text, setDefaults);
        } catch (const std::exception& error) {
            log(prefix + error.what());
            KeepAsDamaged(folder, file, log);
            return nullptr;
        }
    }

    // Writes the record atomically; on failure logs prefix + error text, leaves the old file and returns false.
    static bool Save(std::string_view folder, std::string_view file, const T& record, Logger log,
                     const std::string& prefix, bool encrypted = false) {
        try {
            const std::string text = ObjectHelper<T>::JSonSerialize(record);
            if (encrypted) StorageEngine::WriteFile(folder, file, EncryptionHelper::EncryptToBytes_Aes(text));
            else StorageEngine::WriteFile(folder, file, text);
            return true;
        } catch (const std::exception& error) {
            log(prefix + error.what());
            return false;
        }
    }

    static void KeepAsDamaged(std::string_view folder, std::string_view file, Logger log) {
        try {
            // A folder in the file's place is moved aside too, or no fresh file could ever be written.
            if (StorageEngine::NameIsTaken(folder, file)) StorageEngine::KeepAsDamaged(folder, file);
        } catch (const std::exception& error) {
            log(std::string("Cannot keep the damaged file: ") + error.what());
        }
    }
};
