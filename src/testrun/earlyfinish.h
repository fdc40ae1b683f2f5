#pragma once
// Finishing a run before its end at the pupil's request.
#include <QString>

// The question of the modal Yes/No box that TestScreenPort::confirmEarlyFinish shows.
inline QString EarlyFinishQuestion() {
    return "Вы хочаце датэрмінова скончыць работу з тэстам?";
}

// The protocol line that tells a run was cut short by the pupil.
inline QString EarlyFinishLine() {
    return "Тэст перарваны па запатрабаванню...";
}
