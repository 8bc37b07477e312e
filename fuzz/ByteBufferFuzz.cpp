// Runs arbitrary sequences of every ByteBuffer read over arbitrary bytes, and writes whose read-back
// must give the written values.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "match/net/ByteBuffer.h"

namespace {

using morvane::ByteBuffer;

// Aborts by itself instead of using assert, so the checks stay active in builds that define
// NDEBUG.
void Check(bool condition) {
    if (!condition) std::abort();
}

// Runs up to 32 operations picked by the input and tests the pointer rules after each. Once the
// input is used up, the remaining picks come out as 0 and the steps go on as ReadByte.
void ReadAround(FuzzedDataProvider& input, ByteBuffer& b) {
    const int steps = input.ConsumeIntegralInRange(0, 32);
    for (int i = 0; i < steps; ++i) {
        const int32_t before = b.read_pointer();
        const bool failedBefore = b.Failed();
        switch (input.ConsumeIntegralInRange(0, 7)) {
            case 0:
                b.ReadByte();
                break;
            case 1:
                b.ReadShort();
                break;
            case 2:
                b.ReadInt();
                break;
            case 3:
                // The count can be any 32-bit value, so negative and huge requests are tried too.
                b.ReadBytes(input.ConsumeIntegral<int32_t>());
                break;
            case 4:
                b.ReadString8();
                break;
            case 5:
                b.ReadString32();
                break;
            case 6:
                b.Decrypt(input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange(0, 70)),
                          input.ConsumeIntegral<int32_t>());
                break;
            case 7:
                b.Encrypt(input.ConsumeIntegral<int32_t>(), input.ConsumeBytes<uint8_t>(3),
                          input.ConsumeIntegral<int32_t>());
                break;
        }
        // Holds after every operation, failed or not: the read pointer does not go back and does
        // not pass the write pointer.
        Check(b.read_pointer() >= before);
        Check(b.read_pointer() <= b.write_pointer());
        Check(b.Remaining() >= 0);
        // Failure is sticky: if the buffer had failed with its read pointer at 5, any further
        // operation must leave it at 5 and still failed.
        if (failedBefore) Check(b.read_pointer() == before && b.Failed());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);

    // Writes, then the same values read back.
    ByteBuffer written;
    const auto byte = input.ConsumeIntegral<uint8_t>();
    const auto shortValue = input.ConsumeIntegral<int16_t>();
    const auto intValue = input.ConsumeIntegral<int32_t>();
    const std::string text = input.ConsumeRandomLengthString(300);
    written.WriteByte(byte);
    written.WriteShort(shortValue);
    written.WriteInt(intValue);
    written.WriteString(text);
    Check(written.Length() == written.write_pointer());
    Check(written.buffer().size() >= static_cast<size_t>(written.Length()));
    // The storage may be larger than what was written, so only the first Length() bytes are taken
    // over. The reads below must follow the order of the writes, as the bytes carry no field to
    // match them by.
    ByteBuffer back(
        std::vector<uint8_t>(written.buffer().begin(), written.buffer().begin() + written.Length()),
        written.Length());
    Check(back.ReadByte() == byte);
    Check(back.ReadShort() == shortValue);
    Check(back.ReadInt() == intValue);
    // The text is checked by its extent: reading it must not fail and must end exactly at the last
    // byte written.
    back.ReadString8();
    Check(!back.Failed() && back.Remaining() == 0);

    // Reads of every kind over arbitrary bytes, with a length that may lie.
    const int32_t claimed = input.ConsumeIntegral<int32_t>();
    // The claimed length is drawn independently of these at most 600 bytes, so it can be negative,
    // too short or far beyond them.
    std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange(0, 600));
    ByteBuffer wrapped(std::move(bytes), claimed);
    ReadAround(input, wrapped);
    ByteBuffer empty;
    // Uses what the first round left of the input; when nothing is left, the step count comes out
    // as 0 and no operation runs.
    ReadAround(input, empty);
    return 0;
}
