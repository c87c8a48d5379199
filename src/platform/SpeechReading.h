// Kana readings of Japanese text for the speech synthesiser, which cannot
// read kanji: MeCab (IPA dictionary, UTF-8) splits the text into words and
// each word is replaced by its pronunciation in katakana. Words without a
// reading (digits, Latin letters, unknown katakana names) and punctuation stay
// as written. The names of a network are read from the user dictionary that
// lies beside its database (Velkaro.db: Velkaro.dic), when there is one.
// Thread-safe; the dictionaries are loaded once and kept for the readings
// that follow.
#pragma once

#include <string>

// The names' dictionary beside a database (Velkaro.db: Velkaro.dic), or empty
// when none lies there or it does not match its digest. Chosen on the main
// thread and handed to the reader.
std::string NamesDictionaryBeside(const std::string& databasePath);

// Loads MeCab's dictionaries with the names' dictionary at that path (empty:
// none) and keeps them until StopJapaneseReading; returns at once when they
// are loaded with that one already. Throws Exception when MeCab cannot start
// or cannot read them.
void StartJapaneseReading(const std::string& namesDictionary);

// Drops the loaded dictionaries.
void StopJapaneseReading();

// UTF-8 in, UTF-8 out, e.g. "次は、中央駅です。" -> "ツギワ、チューオーエキデス。".
// Reads with the dictionaries started last (MeCab's own when none were).
std::string JapaneseReading(const std::string& utf8);
