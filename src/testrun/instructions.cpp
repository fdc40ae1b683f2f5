/*
 * Maps a task's kind to the text that tells the pupil how to answer; a kind outside the four cases
 * yields nullopt, not an empty text.
 */
#include "testrun/instructions.h"

#include "testrun/runtexts.h"
#include "testrun/testrun.h"

std::optional<QString> InstructionFor(std::uint8_t kind) {
    switch (kind) {
    case akSeveral:
        return RunTexts::SeveralInstruction();
    case akOne:
        return RunTexts::OneInstruction();
    case akNumber:
        return RunTexts::NumberInstruction();
    case akTwoNumbers:
        return RunTexts::TwoNumbersInstruction();
    default:
        return std::nullopt;
    }
}
