/*
 * Builds the hidden data form. It holds a station query bound to a data source and four data-aware
 * memos, a second station query opened at once, four train queries and twelve empty schedule
 * lists. The form records itself in the global DataForm1 so other code can reach it. The Of
 * accessors map track numbers 1 to 4 onto the numbered members.
 */
#include "DataWindow1.h"

#include <array>

TDataForm1* DataForm1 = nullptr;

TDataForm1::TDataForm1(TComponent* Owner) : TForm(Owner) {
    setName("DataForm1");
    setCaption("DataForm1");
    setClientSize(800, 612);
    setStayOnTop(true);
    Query0 = Create<TQuery>();
    Query0->setSQL("SELECT * FROM Station ORDER BY rowid");
    DataSource0 = Create<TDataSource>(Query0);
    QueryA = Create<TQuery>();
    Query1 = Create<TQuery>();
    Query2 = Create<TQuery>();
    Query3 = Create<TQuery>();
    Query4 = Create<TQuery>();
    for (TQuery* q : {Query1, Query2, Query3, Query4}) q->setSQL("SELECT * FROM Train ORDER BY rowid");
    for (TStringList** m : {&Memo1_1, &Memo2_1, &Memo3_1, &Memo4_1, &Memo1_2, &Memo2_2, &Memo3_2, &Memo4_2, &Memo1_3,
                            &Memo2_3, &Memo3_3, &Memo4_3})
        *m = Create<TStringList>();
    DBMemo1 = Create<TDBMemo>(nullptr, DataSource0, AnsiString("P_ZIKOKU1"));
    DBMemo2 = Create<TDBMemo>(nullptr, DataSource0, AnsiString("P_ZIKOKU2"));
    DBMemo3 = Create<TDBMemo>(nullptr, DataSource0, AnsiString("P_ZIKOKU3"));
    DBMemo4 = Create<TDBMemo>(nullptr, DataSource0, AnsiString("P_ZIKOKU4"));
    // The form description opens QueryA with every station row.
    QueryA->Run("SELECT * FROM Station ORDER BY rowid");
    // DataForm1 is set only after QueryA->Run returns, so when that throws the global stays unset.
    DataForm1 = this;
}

TDataForm1::~TDataForm1() {
    // The global is cleared only while it still points to this form, so another instance's pointer
    // is left in place.
    if (DataForm1 == this) DataForm1 = nullptr;
}

// n must be 1 to 4: n = 1 picks index 0, Query1, and the same mapping holds for the accessors
// below.
TQuery* TDataForm1::TrainQueryOf(int n) const { return std::array{Query1, Query2, Query3, Query4}[n - 1]; }
TStringList* TDataForm1::StopScheduleOf(int n) const { return std::array{Memo1_1, Memo2_1, Memo3_1, Memo4_1}[n - 1]; }
TStringList* TDataForm1::TurnScheduleOf(int n) const { return std::array{Memo1_2, Memo2_2, Memo3_2, Memo4_2}[n - 1]; }
TStringList* TDataForm1::PassScheduleOf(int n) const { return std::array{Memo1_3, Memo2_3, Memo3_3, Memo4_3}[n - 1]; }
TDBMemo* TDataForm1::PassMemoOf(int n) const { return std::array{DBMemo1, DBMemo2, DBMemo3, DBMemo4}[n - 1]; }
