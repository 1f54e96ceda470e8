/*
 * Shows the password prompt and the failure dialog through the navigator and turns the user's
 * reaction into a future. Each request makes one Answer, and its copies go to the button
 * callbacks, the close handler and the dialog's destroyed signal, so whichever reports first
 * settles the future. A request that cannot be shown is answered at once, so its caller is not
 * left waiting.
 */
#include "shell/kit_password_dialogs.h"

#include "app/notifier.h"
#include "app/string_res.h"
#include "app/translator.h"
#include "kit/cpp_owned.h"
#include "kit/services/dialogs.h"
#include "screens/navigator.h"

#include <QJSEngine>
#include <QPointer>
#include <QPromise>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One dialog's answer: the first one given wins (the dialog's own action
// comes before the navigator's close report and before its destruction).
template<typename T>
class Answer
{
public:
    // Copies of an Answer share one promise, so lambdas can hold it by value and still settle the
    // same future.
    Answer() : m_promise(std::make_shared<QPromise<T>>()) { m_promise->start(); }
    QFuture<T> future() const { return m_promise->future(); }
    void give(const T &value) const
    {
        // The check and the two calls after it are not one atomic step, so the answers to a dialog
        // must come from one thread.
        if (m_promise->future().isFinished())
            return;
        // The result goes in before finish(), because a finished promise takes no more results.
        m_promise->addResult(value);
        m_promise->finish();
    }

private:
    std::shared_ptr<QPromise<T>> m_promise;
};

// Receives the password prompt's callbacks from QML.
class PromptReceiver : public QObject
{
    Q_OBJECT

public:
    explicit PromptReceiver(Answer<std::optional<QString>> answer) : m_answer(std::move(answer)) {}
    // An empty entry is still an answer: it arrives as an empty string, while a cancelled prompt
    // gives no string at all.
    Q_INVOKABLE void accept(const QString &entry) { m_answer.give(entry); }
    Q_INVOKABLE void cancel() { m_answer.give(std::nullopt); }

private:
    Answer<std::optional<QString>> m_answer;
};

// Opens the kit dialog as a dialog route; `onGone` runs when it closes or
// is destroyed without an answer. False when it cannot be shown.
bool showKitDialog(QQmlEngine *engine, const QString &type, const QVariantMap &properties,
                   QObject *receiver, Navigator::ResultHandler onClosed, std::function<void()> onGone)
{
    // Takes over the receiver whatever happens: it is deleted here on an early failure, and
    // otherwise becomes a child of the dialog and goes with it.
    Navigator *navigator = Navigator::instance();
    QQmlComponent component(engine, QUrl(Dialogs::kitTypeUrl(type)));
    QObject *dialog = navigator && component.isReady()
        ? component.createWithInitialProperties(properties, engine->rootContext())
        : nullptr;
    if (!dialog) {
        qWarning().noquote() << "Password dialogs:" << type << "cannot be made" << component.errorString();
        delete receiver;
        return false;
    }
    cppOwned(dialog);
    if (receiver)
        receiver->setParent(dialog);
    // The engine is the context object, so the connection ends with it. The handler takes no
    // pointer to the dialog, which is already being destroyed when the signal comes.
    QObject::connect(dialog, &QObject::destroyed, engine, [onGone] { onGone(); });
    if (!navigator->showDialog(dialog, engine, std::move(onClosed))) {
        // Deleting the dialog emits destroyed, so onGone has settled the answer before false is
        // returned; the caller's own fallback answer then changes nothing.
        delete dialog;
        return false;
    }
    return true;
}

QFuture<std::optional<QString>> askPassword(QPointer<QQmlEngine> engine, const QString &requester)
{
    Answer<std::optional<QString>> answer;
    if (!engine) {
        answer.give(std::nullopt);
        return answer.future();
    }
    auto *receiver = new PromptReceiver(answer);
    const QJSValue target = engine->newQObject(receiver);
    // newQObject leaves a parentless object to the JavaScript garbage collector. The receiver is
    // deleted from C++, so the ownership is taken back here.
    QQmlEngine::setObjectOwnership(receiver, QQmlEngine::CppOwnership);
    // The outer function binds the receiver as r and returns the callback the dialog gets, so QML
    // calls it with the text alone.
    const QJSValue accept = engine->evaluate(u"(r => text => r.accept(text))"_s).call({target});
    const QJSValue cancel = engine->evaluate(u"(r => () => r.cancel())"_s).call({target});
    const QVariantMap properties{{u"title"_s, StringRes::input_wallet_password()},
                                 {u"hint"_s, StringRes::input_wallet_password()},
                                 {u"requester"_s, requester},
                                 {u"confirmAction"_s, QVariant::fromValue(accept)},
                                 {u"leftTapAction"_s, QVariant::fromValue(cancel)}};
    // The close result is ignored: a confirmed entry has already come through accept, and any
    // other way of closing means no password.
    const auto none = [answer] { answer.give(std::nullopt); };
    if (!showKitDialog(engine, u"CustomEditDialogWidget"_s, properties, receiver,
                       [none](const QVariant &) { none(); }, none))
        answer.give(std::nullopt);
    return answer.future();
}

QFuture<bool> showFailure(QPointer<QQmlEngine> engine, const FailureDialog &failure)
{
    // The close result is read with toBool(), so a dialog closed without a value answers false,
    // like the left button.
    Answer<bool> answer;
    if (!engine) {
        answer.give(false);
        return answer.future();
    }
    const Translator &translator = Translator::instance();
    QVariantMap properties{{u"type"_s, failure.warning ? 2 : 1}, // WalletCommonDialog.Warning or .Fail
                           {u"title"_s, translator.translate(failure.title)},
                           {u"message"_s, failure.message.isEmpty()
                                                  ? QString()
                                                  : translator.translate(failure.message, failure.messageArgs)},
                           {u"leftText"_s, translator.translate(failure.leftButton)}};
    // A warning puts a question: Enter takes its safe answer, the left button.
    if (failure.warning)
        properties.insert(u"leftIsDefault"_s, true);
    if (failure.rightButton.isEmpty())
        properties.insert(u"singleButton"_s, true);
    else
        properties.insert(u"rightText"_s, translator.translate(failure.rightButton));
    // The right button closes with true; the left one and the close mark do not.
    if (!showKitDialog(engine, u"WalletCommonDialog"_s, properties, nullptr,
                       [answer](const QVariant &result) { answer.give(result.toBool()); },
                       [answer] { answer.give(false); }))
        answer.give(false);
    return answer.future();
}
}

PasswordGate::Dialogs KitPasswordDialogs::make(QQmlEngine *engine, Notifier *notifier)
{
    // The returned functions may outlive the engine, which is why it is guarded. The notifier is
    // captured as a plain pointer and must outlive them.
    QPointer<QQmlEngine> guarded(engine);
    return {[guarded](const QString &requester) { return askPassword(guarded, requester); },
            [guarded](const FailureDialog &failure) { return showFailure(guarded, failure); },
            [notifier](const QString &key) { notifier->toastKey(key); }};
}

#include "kit_password_dialogs.moc"
