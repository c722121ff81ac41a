#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

// A named object of the local store. getLocal hands out one instance per name; data is written
// back only by flush(), one transaction per flush. The game keeps its payload in data["state"].
// A damaged or foreign database file is moved aside (store-damaged-DATE-TIME.sqlite) and a fresh
// one started; a payload that does not parse, or nests deeper than 64 levels, reads as missing.
class SharedObject {
 public:
  static std::shared_ptr<SharedObject> getLocal(const std::string& name);

  // Where the store lives (a folder; created with mode 0700, the database file 0600).
  // Re-opening drops the cached instances.
  static void setStoreFolder(const std::string& folder);
  static std::string storeFolder();
  static std::string defaultStoreFolder();  // $XDG_DATA_HOME/lexmoor or ~/.local/share/lexmoor
  static void closeStore();

  nlohmann::json data = nlohmann::json::object();
  const std::string& name() const { return name_; }

  bool flush();  // false when the store could not be written (traced)
  // The game keeps each object's payload under "state": null while there is none.
  const nlohmann::json& state() const;
  bool setState(nlohmann::json value);  // sets and flushes
  void clear();  // empties data and deletes the stored row

 private:
  explicit SharedObject(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

}  // namespace rt
