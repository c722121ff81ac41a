/*
 * Lets an owner read and set a button's activated flag and reach its label through one interface.
 */
#pragma once
#include <memory>

namespace rt {
class TextField;
}

namespace lexmoor {

class IRadioButton {
 public:
  virtual ~IRadioButton() = default;
  virtual bool activated() const = 0;
  virtual void setActivated(bool value) = 0;
  virtual std::shared_ptr<rt::TextField> textfield() const = 0;
};

}  // namespace lexmoor
