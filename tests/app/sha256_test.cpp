// The hash behind the runs' check values, against the examples of FIPS 180-4.
#include <gtest/gtest.h>

#include <string>

#include "app/sha256.h"

namespace {

std::string Digest(const std::string& text)
{
    Sha256 hash;
    hash.Add(text);
    return hash.HexDigest();
}

TEST(Sha256, GivesTheStandardsDigests)
{
    EXPECT_EQ(Digest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Digest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks: the length no longer fits beside the message.
    EXPECT_EQ(Digest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Sha256, TakesItsInputInPiecesOfAnySize)
{
    Sha256 hash;
    const std::string piece(1001, 'a');
    for (int i = 0; i < 1000; ++i) hash.Add(piece.data(), i % 2 ? 999 : 1001);
    EXPECT_EQ(hash.HexDigest(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
