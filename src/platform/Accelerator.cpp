/*
 * Binds the character after the first '&' of a control's caption, uppercased, as two window
 * shortcuts that click the control. One is the key alone and one is Alt with the key, and both are
 * owned by the form's widget.
 */
#include "Accelerator.h"
#include "Forms.h"

#include <QShortcut>
#include <QWidget>

void BindCaptionAccelerator(TForm* form, TControl* control) {
    QString caption = control->Caption().ToQString();
    qsizetype amp = caption.indexOf(QLatin1Char('&'));
    // Nothing is bound when there is no '&', when '&' is the last character, or when the first '&'
    // is doubled. For example, "CLOSE (&X)" binds X and Alt+X, but "A&&B" binds nothing.
    if (amp < 0 || amp + 1 >= caption.size() || caption[amp + 1] == QLatin1Char('&')) return;
    QChar key = caption[amp + 1].toUpper();
    for (QKeySequence seq : {QKeySequence(QString(key)), QKeySequence(QStringLiteral("Alt+") + key)}) {
        auto* sc = new QShortcut(seq, form->Widget());
        sc->setContext(Qt::WindowShortcut);
        QObject::connect(sc, &QShortcut::activated, form->Widget(), [control] { control->Click(); });
    }
}
