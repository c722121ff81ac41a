/*
 * Drives the static reads of MyAD against a scripted device. A test installs the fixture's device
 * under an extension id, constructs a MyAD to open the context, and then reads values through
 * static functions. The open context and the provider's country code are statics that outlive a
 * test, so TearDown puts both back.
 */
#include <gtest/gtest.h>

#include "ads/SmaatoProvider.h"
#include "doubles/ScriptedExtensionContext.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "support/TestSupport.h"

namespace {
using lexmoor::MyAD;
using lexmoor::test::ScriptedExtensionContext;

class MyADTest : public lexmoor::test::RuntimeFixture {
 protected:
  void TearDown() override {
    MyAD::extContext.reset();
    lexmoor::SmaatoProvider::countryCode = "non";
    RuntimeFixture::TearDown();
  }
  std::shared_ptr<ScriptedExtensionContext> device =
      std::make_shared<ScriptedExtensionContext>(ScriptedExtensionContext::deviceAnswers());
};

TEST_F(MyADTest, WithoutTheExtensionEveryValueIsNone) {
  MyAD bridge;
  EXPECT_EQ(MyAD::extContext, nullptr);
  // Without a context the reads return the text none, which differs from the absent value given
  // for an unusable answer.
  for (auto read : {MyAD::userAgent, MyAD::ip, MyAD::uuid, MyAD::countryCode, MyAD::languageCode})
    EXPECT_EQ(read(), "none");
}

TEST_F(MyADTest, WithTheExtensionEachValueAsksItsFunction) {
  auto installed = ScriptedExtensionContext::install(device, MyAD::kExtensionId);
  EXPECT_EQ(MyAD::countryCode(), "none");  // before the first construction
  MyAD bridge("ignored");
  ASSERT_NE(MyAD::extContext, nullptr);
  EXPECT_EQ(MyAD::userAgent(), "Mozilla/5.0 (Linux; Android 10)");
  EXPECT_EQ(MyAD::ip(), "10.0.0.7");
  EXPECT_EQ(MyAD::uuid(), "c0ffee00-1234-4abc-8def-000000000042");
  EXPECT_EQ(MyAD::countryCode(), "AT");
  EXPECT_EQ(MyAD::languageCode(), "de");
  // Five calls for six reads: the country code read before construction never reached the device,
  // and opening the context asked for nothing.
  EXPECT_EQ(device->calls,
            (std::vector<std::string>{"getUserAgent", "getIP", "getUUID", "getCountryCode", "getLanguageCode"}));
}

TEST_F(MyADTest, OpensOnceAndAsksOnEveryRead) {
  auto installed = ScriptedExtensionContext::install(device, MyAD::kExtensionId);
  MyAD first;
  MyAD second;
  EXPECT_EQ(installed->opened, 1);
  MyAD::ip();
  // Changing the scripted answer between two reads shows that no earlier value is kept.
  device->answers["getIP"] = "10.0.0.8";
  EXPECT_EQ(MyAD::ip(), "10.0.0.8");
  EXPECT_EQ(std::count(device->calls.begin(), device->calls.end(), "getIP"), 2);
}

TEST_F(MyADTest, AnswerThatIsNotTextIsAbsent) {
  // One answer is a number and the other is missing; both must read as no value.
  device->answers["getCountryCode"] = 43;
  device->answers.erase("getUUID");
  auto installed = ScriptedExtensionContext::install(device, MyAD::kExtensionId);
  MyAD bridge;
  EXPECT_FALSE(MyAD::countryCode().has_value());
  EXPECT_FALSE(MyAD::uuid().has_value());
}

TEST_F(MyADTest, OtherExtensionIdsStayClosed) {
  auto installed = ScriptedExtensionContext::install(device, "com.example.Other");
  MyAD bridge;
  EXPECT_EQ(MyAD::extContext, nullptr);
}

TEST_F(MyADTest, CountryCodeIsNonUntilCopiedFromTheBridge) {
  EXPECT_EQ(lexmoor::SmaatoProvider::countryCode, "non");
  device->answers["getCountryCode"] = "de";
  auto installed = ScriptedExtensionContext::install(device, MyAD::kExtensionId);
  MyAD bridge;
  lexmoor::SmaatoProvider::countryCode = MyAD::countryCode();
  EXPECT_EQ(lexmoor::SmaatoProvider::countryCode, "de");
}

}  // namespace
