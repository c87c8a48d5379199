// Kana readings of Japanese text for the speech synthesiser, which cannot
// read kanji: MeCab (IPA dictionary, UTF-8) splits the text into words and
// each word is replaced by its pronunciation in katakana. Words without a
// reading (digits, Latin letters, unknown katakana names) and punctuation stay
// as written. The names of a network are read from the user dictionary that
// lies beside its database (Velkaro.db: Velkaro.dic), when there is one.
// Thread-safe.
#pragma once

#include <string>

// Loads the dictionaries, the user dictionary beside the database as it is
// then (each reading loads them again and lets them go); throws Exception when
// MeCab cannot start or cannot read them.
void StartJapaneseReading();

// Drops the loaded dictionaries: the next reading loads them again.
void StopJapaneseReading();

// UTF-8 in, UTF-8 out, e.g. "次は、中央駅です。" -> "ツギワ、チューオーエキデス。".
std::string JapaneseReading(const std::string& utf8);
