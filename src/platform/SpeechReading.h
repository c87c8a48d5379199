// Kana readings of Japanese text for the speech synthesiser, which cannot
// read kanji: MeCab (IPA dictionary, UTF-8) splits the text into words and
// each word is replaced by its pronunciation in katakana. Words without a
// reading (digits, Latin letters, unknown katakana names) and punctuation stay
// as written. Thread-safe.
#pragma once

#include <string>

// Loads the dictionary (each reading loads it again and lets it go);
// throws Exception when MeCab cannot start.
void StartJapaneseReading();

// UTF-8 in, UTF-8 out, e.g. "次は、中央駅です。" -> "ツギワ、チューオーエキデス。".
std::string JapaneseReading(const std::string& utf8);
