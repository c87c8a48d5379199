// The hidden data form: the queries on the tables Station and Train, the
// data-aware memos of the passing lists and the twelve schedule lists.
#pragma once

#include "DBMemo.h"
#include "Forms.h"
#include "Query.h"
#include "StringList.h"

class TDataForm1 : public TForm {
public:
    // Opens QueryA: throws when the database or the table Station cannot be read.
    explicit TDataForm1(TComponent* Owner);
    ~TDataForm1() override;

    TQuery* Query0 = nullptr; // the current line's station rows
    TDataSource* DataSource0 = nullptr;
    TQuery* QueryA = nullptr;                                                          // station rows by station name
    TQuery *Query1 = nullptr, *Query2 = nullptr, *Query3 = nullptr, *Query4 = nullptr; // train types per track
    // StopSchedule, TurnSchedule and PassSchedule of tracks 1 to 4.
    TStringList *Memo1_1 = nullptr, *Memo2_1 = nullptr, *Memo3_1 = nullptr, *Memo4_1 = nullptr;
    TStringList *Memo1_2 = nullptr, *Memo2_2 = nullptr, *Memo3_2 = nullptr, *Memo4_2 = nullptr;
    TStringList *Memo1_3 = nullptr, *Memo2_3 = nullptr, *Memo3_3 = nullptr, *Memo4_3 = nullptr;
    // The passing lists of the current row (P_ZIKOKU1..4).
    TDBMemo *DBMemo1 = nullptr, *DBMemo2 = nullptr, *DBMemo3 = nullptr, *DBMemo4 = nullptr;

    TQuery* TrainQueryOf(int n) const;        // Query1..Query4
    TStringList* StopScheduleOf(int n) const; // Memo1_1..Memo4_1
    TStringList* TurnScheduleOf(int n) const; // Memo1_2..Memo4_2
    TStringList* PassScheduleOf(int n) const; // Memo1_3..Memo4_3
    TDBMemo* PassMemoOf(int n) const;         // DBMemo1..DBMemo4
};

extern TDataForm1* DataForm1;
