/*
 * Checks the two plain sections of a pad. The first is the numeric keypad, whose fifteen keys sit
 * in four rows inside one container and forward each press with a null target. The second is the
 * prompt view, which shows each text as one centred line and shares the height equally among the
 * lines. The tests pin down key titles, colours and per-device fonts, the frames at a fixed size,
 * and label styling.
 */
#include "PadTestSupport.h"

#include "pads/UniversalInfoView.h"
#include "pads/UniversalNumericPadView.h"
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"

#include <gtest/gtest.h>

namespace {

using pads::UniversalInfoView;
using pads::UniversalNumericPadView;
using padtest::Host;
using padtest::press;
using platform::Button;
using platform::Color;
using platform::Label;
using platform::Rect;

// Titles row by row in subview order. The last row holds only three keys, with "0" spanning two
// widths.
const std::vector<std::vector<std::string>> keyRows = {
    {"7", "8", "9", "+/-"}, {"4", "5", "6", "C"}, {"1", "2", "3", "DEL"}, {"0", ".", "🤔"}};

// Keeps each sender handed to keyPressed, in arrival order.
class KeyRecorder : public pads::PadDataEntryDelegate {
public:
    void keyPressed(platform::Object* sender) override { senders.push_back(sender); }
    std::vector<platform::Object*> senders;
};

TEST(UniversalNumericPadViewTest, FifteenLightGrayKeysInFourRowsWithTheKeyCodesAsTitles) {
    platform::ScopedDeviceProfile phone(platform::DeviceProfile::iPhone());
    UniversalNumericPadView keypad;
    EXPECT_FALSE(keypad.translatesAutoresizingMaskIntoConstraints());
    EXPECT_EQ(keypad.backgroundColor(), Color::clearColor());
    EXPECT_EQ(keypad.delegate(), nullptr);
    // The keypad holds a single container, and the container holds the four rows of keys.
    ASSERT_EQ(keypad.subviews().size(), 1u);
    platform::View& container = *keypad.subviews()[0];
    EXPECT_EQ(container.backgroundColor(), Color::clearColor());
    ASSERT_EQ(container.subviews().size(), 4u);
    for (std::size_t i = 0; i < keyRows.size(); ++i) {
        platform::View& row = *container.subviews()[i];
        EXPECT_EQ(row.backgroundColor(), std::nullopt);
        ASSERT_EQ(row.subviews().size(), keyRows[i].size());
        for (std::size_t j = 0; j < keyRows[i].size(); ++j) {
            auto* key = dynamic_cast<Button*>(row.subviews()[j]);
            ASSERT_NE(key, nullptr);
            SCOPED_TRACE(keyRows[i][j]);
            EXPECT_EQ(key->buttonType(), platform::ButtonType::system);
            EXPECT_EQ(key->titleForState(platform::ControlStates::normal), keyRows[i][j]);
            EXPECT_EQ(key->backgroundColor(), Color::lightGrayColor());
            EXPECT_EQ(key->titleColorForState(platform::ControlStates::normal), Color::blackColor());
            EXPECT_EQ(key->tag(), 0);
            EXPECT_FALSE(key->translatesAutoresizingMaskIntoConstraints());
            // The submit key is 45 points on the phone and the others 30; on the iPad they become
            // 48 and 32.
            const double size = keyRows[i][j] == "🤔" ? 45 : 30;
            EXPECT_EQ(key->titleLabel()->font(), platform::Font::systemFont(size));
            EXPECT_FALSE(key->titleLabel()->adjustsFontSizeToFitWidth());
            ASSERT_EQ(key->targetActions().size(), 1u);
            EXPECT_EQ(key->targetActions()[0].target, nullptr);
            EXPECT_EQ(key->targetActions()[0].action, "keyPressedWithSender:");
            // Keys fire on touch up inside and send their action along the responder chain.
            EXPECT_EQ(key->targetActions()[0].events, platform::ControlEvent::touchUpInside);
        }
    }
}

TEST(UniversalNumericPadViewTest, AWideScreenGivesThirtyTwoPointKeysAndAFortyEightPointSubmitKey) {
    platform::ScopedDeviceProfile pad(platform::DeviceProfile::iPad());
    Host host({303, 403}, std::make_unique<UniversalNumericPadView>());
    EXPECT_EQ(padtest::buttonTitled(host.root(), "7")->titleLabel()->font().pointSize(), 32);
    EXPECT_EQ(padtest::buttonTitled(host.root(), "🤔")->titleLabel()->font().pointSize(), 48);
}

TEST(UniversalNumericPadViewTest, RowsShareTheHeightAndKeysTheWidthWithOnePointGaps) {
    // 303 x 403: rows (403 - 3) / 4 = 100 high; keys (303 - 3) / 4 = 75 wide; in the last row
    // "0" is (303 - 2) / 2 wide and "." and "🤔" (303 - 2) / 4.
    Host host({303, 403}, std::make_unique<UniversalNumericPadView>());
    const std::vector<std::vector<Rect>> expected = {
        {{0, 0, 75, 100}, {76, 0, 75, 100}, {152, 0, 75, 100}, {228, 0, 75, 100}},
        {{0, 101, 75, 100}, {76, 101, 75, 100}, {152, 101, 75, 100}, {228, 101, 75, 100}},
        {{0, 202, 75, 100}, {76, 202, 75, 100}, {152, 202, 75, 100}, {228, 202, 75, 100}},
        {{0, 303, 150.5, 100}, {151.5, 303, 75.25, 100}, {227.75, 303, 75.25, 100}}};
    for (std::size_t i = 0; i < keyRows.size(); ++i) {
        for (std::size_t j = 0; j < keyRows[i].size(); ++j) {
            SCOPED_TRACE(keyRows[i][j]);
            EXPECT_EQ(host.frameOf(*padtest::buttonTitled(host.root(), keyRows[i][j])), expected[i][j]);
        }
    }
}

// Pressing all fifteen keys must deliver each one to the delegate in press order, with the key
// itself as sender.
TEST(UniversalNumericPadViewTest, EveryKeyReachesTheDelegateUnchangedThroughTheResponderChain) {
    Host host({303, 403}, std::make_unique<UniversalNumericPadView>());
    KeyRecorder recorder;
    host.as<UniversalNumericPadView>().setDelegate(&recorder);
    std::vector<platform::Object*> expected;
    for (const auto& row : keyRows) {
        for (const std::string& title : row) {
            press(host.root(), title);
            expected.push_back(padtest::buttonTitled(host.root(), title));
        }
    }
    EXPECT_EQ(recorder.senders, expected);
}

TEST(UniversalNumericPadViewTest, APressWithoutADelegateIsDropped) {
    Host host({303, 403}, std::make_unique<UniversalNumericPadView>());
    // Without a delegate, presses must simply be dropped; the test passes as long as nothing
    // fails.
    press(host.root(), "🤔");
    press(host.root(), "5");
    SUCCEED();
}

TEST(UniversalInfoViewTest, EachTextIsAWhiteCentredLineSharingTheHeightEqually) {
    platform::ScopedDeviceProfile phone(platform::DeviceProfile::iPhone());
    const std::vector<std::string> texts = {"select level 😀 ...", "select method", "🤔 for steps"};
    // The frame argument is empty, so the host's 300 x 90 size is what gives each of the three
    // lines its 30 points.
    Host host({300, 90}, std::make_unique<UniversalInfoView>(texts, Rect{}));
    platform::View& info = host.view();
    EXPECT_FALSE(info.translatesAutoresizingMaskIntoConstraints());
    EXPECT_EQ(info.backgroundColor(), Color::clearColor());
    EXPECT_FALSE(info.isHidden());
    ASSERT_EQ(info.subviews().size(), 3u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto* label = dynamic_cast<Label*>(info.subviews()[i]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), texts[i]);
        EXPECT_EQ(host.frameOf(*label), (Rect{0, 30.0 * static_cast<double>(i), 300, 30}));
        EXPECT_EQ(label->backgroundColor(), Color::whiteColor());
        EXPECT_EQ(label->textColor(), Color::blackColor());
        EXPECT_EQ(label->font(), platform::Font::systemFont(30, 0.1));
        EXPECT_EQ(label->textAlignment(), platform::TextAlignment::center);
        EXPECT_TRUE(label->adjustsFontSizeToFitWidth());
        EXPECT_EQ(label->baselineAdjustment(), platform::BaselineAdjustment::alignCenters);
        EXPECT_EQ(label->numberOfLines(), 1);
        EXPECT_EQ(label->tag(), 0);
    }
}

TEST(UniversalInfoViewTest, NoTextsGiveATransparentViewWithNothingInsideAndOneTextFillsIt) {
    // With no texts, the view adds neither labels nor constraints of its own.
    Host empty({300, 90}, std::make_unique<UniversalInfoView>(std::vector<std::string>{}, Rect{}));
    EXPECT_TRUE(empty.view().subviews().empty());
    EXPECT_TRUE(empty.view().constraints().size() == 4u) << "only the host's four pins";

    // Only the second view is built under the iPad profile, so its label is 32 points. A single
    // text fills the whole 90 point height.
    platform::ScopedDeviceProfile pad(platform::DeviceProfile::iPad());
    Host one({300, 90},
             std::make_unique<UniversalInfoView>(std::vector<std::string>{"🤔 for steps"}, Rect{}));
    ASSERT_EQ(one.view().subviews().size(), 1u);
    EXPECT_EQ(one.frameOf(*one.view().subviews()[0]), (Rect{0, 0, 300, 90}));
    EXPECT_EQ(dynamic_cast<Label&>(*one.view().subviews()[0]).font().pointSize(), 32);
}

} // namespace
