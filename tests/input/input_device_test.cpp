// Which device is in the player's hands, and what kind of pad SDL or a browser says it is.
#include <SDL.h>
#include <gtest/gtest.h>

#include "input/input_device.h"

namespace {

TEST(PadKind, SdlsOwnTypeDecidesWhereItKnowsOne)
{
    EXPECT_EQ(PadKindOf(SDL_CONTROLLER_TYPE_XBOXONE, "DualSense"), InputDevice::Xbox);
    EXPECT_EQ(PadKindOf(SDL_CONTROLLER_TYPE_PS4, ""), InputDevice::PlayStation);
    EXPECT_EQ(PadKindOf(SDL_CONTROLLER_TYPE_PS5, nullptr), InputDevice::PlayStation5);
    EXPECT_EQ(PadKindOf(SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR, "Xbox"), InputDevice::Nintendo);
    EXPECT_EQ(PadKindOf(SDL_CONTROLLER_TYPE_AMAZON_LUNA, "Luna"), InputDevice::Pad);
}

// In a browser SDL knows no type; the name is the Gamepad API's id as each browser writes it
// (and as SDL tidies it: "Pro Controller" loses its "Pro").
TEST(PadKind, WithoutATypeTheNameTellsTheMaker)
{
    const struct {
        const char* id;
        InputDevice kind;
    } ids[] = {
        {"Xbox 360 Controller (XInput STANDARD GAMEPAD)", InputDevice::Xbox},
        {"045e-0b13-Xbox Wireless Controller", InputDevice::Xbox},
        {"DualSense Wireless Controller (STANDARD GAMEPAD Vendor: 054c Product: 0ce6)", InputDevice::PlayStation5},
        {"Wireless Controller (STANDARD GAMEPAD Vendor: 054c Product: 09cc)", InputDevice::PlayStation},
        {"054c-05c4-Wireless Controller", InputDevice::PlayStation},
        {"Controller (STANDARD GAMEPAD Vendor: 057e Product: 2009)", InputDevice::Nintendo},
        {"Nintendo Switch Pro Controller", InputDevice::Nintendo},
        {"Retroid Pocket Controller", InputDevice::Pad},
        {"", InputDevice::Pad},
    };
    for (const auto& pad : ids) {
        EXPECT_EQ(PadKindOf(SDL_CONTROLLER_TYPE_UNKNOWN, pad.id), pad.kind) << pad.id;
        EXPECT_EQ(PadKindOf(SDL_CONTROLLER_TYPE_VIRTUAL, pad.id), pad.kind) << pad.id;
    }
}

TEST(DeviceInHand, APadPresentAtStartIsInHandUntilAnotherDeviceIsUsed)
{
    ForgetDeviceInHand();
    EXPECT_EQ(DeviceInHand(), InputDevice::Keyboard);
    DevicePresent(InputDevice::PlayStation);
    EXPECT_EQ(DeviceInHand(), InputDevice::PlayStation);
    UseDevice(InputDevice::Keyboard);
    DevicePresent(InputDevice::Nintendo);  // plugged in after a key press: the keyboard stays
    EXPECT_EQ(DeviceInHand(), InputDevice::Keyboard);
    UseDevice(InputDevice::Nintendo);
    PadLeft(InputDevice::Xbox, InputDevice::Keyboard);  // another pad left: nothing changes
    EXPECT_EQ(DeviceInHand(), InputDevice::Nintendo);
    PadLeft(InputDevice::Nintendo, InputDevice::PlayStation);
    EXPECT_EQ(DeviceInHand(), InputDevice::PlayStation);
    UseDevice(InputDevice::Touch);
    EXPECT_EQ(DeviceInHand(), InputDevice::Touch);
    EXPECT_FALSE(IsPad(InputDevice::Touch));
    EXPECT_TRUE(IsPad(InputDevice::Pad));
    EXPECT_STREQ(DeviceName(InputDevice::PlayStation5), "playstation");
}

}  // namespace
