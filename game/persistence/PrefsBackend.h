#pragma once

#include <string>

namespace vantrek {

// The key-value preference store as saved data uses it: text and integer entries, delete by key and an
// explicit write to permanent storage. The platform's store answers it; until one is bound, a store in
// memory keeps the entries for the life of the process.
class PrefsBackend {
  public:
    virtual ~PrefsBackend() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void Save() = 0;

    // Null goes back to the store in memory.
    static void Bind(PrefsBackend* backend);
    static PrefsBackend& Current();

  private:
    static inline PrefsBackend* bound = nullptr;
};

}  // namespace vantrek
