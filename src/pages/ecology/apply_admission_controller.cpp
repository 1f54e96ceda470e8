/*
 * Holds the listing form, sends its logo to the object store and submits the application. A picked
 * file goes from handleAssets() through the LogoFile checks to uploadMinioFile(), and progress and
 * outcome come back through setLogoState(). The public address reaches m_logoUrl only once the
 * object is stored, and commit() goes nowhere without it. m_upload is set while an upload is
 * unanswered, and the UploadLane ticket decides whether its outcome still counts, so a confirmed
 * cancel takes a new ticket before it cancels.
 */
#include "pages/ecology/apply_admission_controller.h"

#include "app/notifier.h"
#include "app/string_res.h"
#include "core/async.h"
#include "core/wallet_pwd_util.h"
#include "net/apis.h"
#include "screens/navigator.h"
#include "state/global_lists.h"
#include "storage/logo_file.h"
#include "storage/object_storage_client.h"
#include "storage/object_upload.h"
#include "ui/common_utils.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcListing, "corvid.listing")

namespace {

enum Lane { UploadLane = 1 };

const QString kLeave = u"leave"_s;

// The limit counts UTF-16 units, as QString does, so a character outside the basic plane uses two
// of them.
QString cut(const QString &text, int limit)
{
    return text.size() > limit ? text.left(limit) : text;
}

}

ApplyAdmissionController::ApplyAdmissionController(QObject *parent)
    : PageController(parent)
    , m_selectedCategoryName(StringRes::select_category_application())
{
    // The settings are read here just to learn whether an upload is possible; the keys in this
    // local copy are dropped once that is known.
    ObjectStorageSettings storage = ObjectStorageSettings::fromDeployment();
    m_uploadAvailable = storage.isComplete();
    storage.clearKeys();
}

ApplyAdmissionController::~ApplyAdmissionController()
{
    // A form closed mid-upload sends nothing more.
    if (m_upload)
        m_upload->cancel();
}

void ApplyAdmissionController::onInit()
{
    initData();
}

QString ApplyAdmissionController::placeholder() const
{
    return StringRes::select_category_application();
}

void ApplyAdmissionController::setField(QString &field, const QString &text, int limit,
                                        void (ApplyAdmissionController::*notify)())
{
    const QString kept = limit > 0 ? cut(text, limit) : text;
    // Both comparisons are needed. With 100 letters stored and a 101st typed, the cut text equals
    // the field but not the input, so the signal still goes out and the view returns to 100.
    if (kept == field && kept == text)
        return;
    field = kept;
    emit(this->*notify)();
}

void ApplyAdmissionController::setName(const QString &text)
{
    setField(m_name, text, NameLimit, &ApplyAdmissionController::nameChanged);
}

void ApplyAdmissionController::setEnName(const QString &text)
{
    setField(m_enName, text, NameLimit, &ApplyAdmissionController::enNameChanged);
}

void ApplyAdmissionController::setDesc(const QString &text)
{
    setField(m_desc, text, IntroductionLimit, &ApplyAdmissionController::descChanged);
}

void ApplyAdmissionController::setEnDesc(const QString &text)
{
    setField(m_enDesc, text, IntroductionLimit, &ApplyAdmissionController::enDescChanged);
}

void ApplyAdmissionController::setUrl(const QString &text)
{
    setField(m_url, text, 0, &ApplyAdmissionController::urlChanged);
}

void ApplyAdmissionController::setEmail(const QString &text)
{
    setField(m_email, text, 0, &ApplyAdmissionController::emailChanged);
}

QStringList ApplyAdmissionController::categoryNames() const
{
    QStringList names;
    // A category without a name gives an empty entry, so positions here match those in
    // m_categoryList.
    for (const CategoryListEntity &category : m_categoryList)
        names << category.categoryName.value_or(QString());
    return names;
}

void ApplyAdmissionController::initData()
{
    // The list is shared between openings of the page: once one request has filled it, later
    // openings take it from there without asking the service.
    if (!GlobalLists::categoryList().isEmpty()) {
        m_categoryList = GlobalLists::categoryList();
        emit categoryListChanged();
        return;
    }
    Async::on(this, Apis::getDappCategoryList())
        .then([this, loading = holdLoadingView()](const NetResult<QList<CategoryListEntity>> &answer) {
            if (!answer.ok() || answer.value().isEmpty())
                return;   // the next opening asks again
            m_categoryList += answer.value();
            GlobalLists::setCategoryList(m_categoryList);
            emit categoryListChanged();
        });
}

void ApplyAdmissionController::updateCategoryTypeSelected(const QString &name)
{
    qint64 id = m_selectedCategoryId;
    for (const CategoryListEntity &category : std::as_const(m_categoryList)) {
        // A category with no name matches nothing, not even an empty name; among equal names the
        // first one gives the id.
        if (category.categoryName == name) {
            id = category.id.value_or(0);
            break;
        }
    }
    setCategory(name, id);
}

void ApplyAdmissionController::setCategory(const QString &name, qint64 id)
{
    // Must be read before the name changes, since categoryChosen() compares the name with the
    // placeholder. Going from one category to another emits no categoryChosenChanged; going to or
    // from the placeholder does.
    const bool wasChosen = categoryChosen();
    if (assignAndNotify(m_selectedCategoryName, name, &ApplyAdmissionController::selectedCategoryNameChanged)
        && categoryChosen() != wasChosen)
        emit categoryChosenChanged();
    assignAndNotify(m_selectedCategoryId, id, &ApplyAdmissionController::selectedCategoryIdChanged);
}

bool ApplyAdmissionController::isDappAddress(const QString &text)
{
    if (!WalletPwdUtil::isDappUrlValid(text))
        return false;
    // Strict mode makes QUrl reject malformed text, where its tolerant default would try to repair
    // it.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    // A web address needs a host; an app link needs something after "tov://".
    if (url.scheme() == u"http"_s || url.scheme() == u"https"_s)
        return !url.host().isEmpty() && text.contains(u"://"_s);
    return url.scheme() == u"tov"_s && text.size() > 6 && text.startsWith(u"tov://"_s);
}

bool ApplyAdmissionController::isEmailAddress(const QString &text)
{
    static const QRegularExpression pattern(u"^[^\\s@]+@[^\\s@.]+(\\.[^\\s@.]+)+$"_s);
    return pattern.match(text).hasMatch();
}

QString ApplyAdmissionController::commitProblem() const
{
    // The checks run one after another and the first failure wins, so their order is the order in
    // which the user is told of the gaps.
    if (m_selectedCategoryName == placeholder())
        return u"select_category_application"_s;
    const QString url = m_url.trimmed();
    if (url.isEmpty())
        return u"input_application_url"_s;
    if (!isDappAddress(url))
        return u"application_url_valid"_s;
    if (m_name.trimmed().isEmpty())
        return u"input_application_name"_s;
    if (m_enName.trimmed().isEmpty())
        return u"input_application_name_en"_s;
    if (m_desc.trimmed().isEmpty())
        return u"input_application_introduction"_s;
    if (m_enDesc.trimmed().isEmpty())
        return u"input_application_introduction_en"_s;
    const QString email = m_email.trimmed();
    if (email.isEmpty())
        return u"str_email_input"_s;
    if (!isEmailAddress(email))
        return u"str_email_invalid"_s;
    if (m_logoUrl.isEmpty())
        return u"select_logo"_s;
    if (m_isUploading)
        return u"uploading_tips"_s;
    return {};
}

// The call takes its texts by position: the English name comes after the logo address, apart from
// the other name, and a swapped pair would still compile. The busy handle is captured by the
// continuation to keep it held until the answer has been handled.
void ApplyAdmissionController::commit()
{
    if (const QString problem = commitProblem(); !problem.isEmpty()) {
        services().notifier->toastKey(problem);
        return;
    }
    // The service gets the texts without outer blanks; the form keeps them
    // as typed until it is accepted.
    Async::on(this, Apis::commitDappApplication(m_selectedCategoryId, m_name.trimmed(), m_desc.trimmed(),
                                                m_enDesc.trimmed(), m_url.trimmed(), m_logoUrl,
                                                m_enName.trimmed(), m_email.trimmed()))
        .then([this, busy = holdBusy()](const NetResult<Json> &answer) {
            if (!answer.ok())
                return;   // the client has shown why; the form stays filled
            // Emptied before the review page opens over it, so coming back shows a blank form.
            clearForm();
            if (Navigator *navigator = services().navigator)
                navigator->open(u"/applyReview"_s);
        });
}

void ApplyAdmissionController::clearForm()
{
    // Progress is passed through unchanged here; the next pick sets it to 0 in handleAssets().
    setLogoState(false, false, m_uploadProgress, QString());
    setCategory(placeholder(), 0);
    using Self = ApplyAdmissionController;
    assignAndNotify(m_name, QString(), &Self::nameChanged);
    assignAndNotify(m_enName, QString(), &Self::enNameChanged);
    assignAndNotify(m_desc, QString(), &Self::descChanged);
    assignAndNotify(m_enDesc, QString(), &Self::enDescChanged);
    assignAndNotify(m_url, QString(), &Self::urlChanged);
    assignAndNotify(m_email, QString(), &Self::emailChanged);
}

void ApplyAdmissionController::onTapPhotoAlbum()
{
    // Both are tested because m_isUploading turns false at the last byte, while m_upload stays set
    // until the store has answered.
    if (m_isUploading || m_upload) {
        services().notifier->toastKey(u"uploading_tips"_s);
        return;
    }
    if (!m_uploadAvailable) {
        services().notifier->toastKey(u"logo_upload_unavailable"_s);
        return;
    }
    emit pickLogoRequested();
}

void ApplyAdmissionController::handleAssetsUrl(const QUrl &file)
{
    // A local file URL becomes a plain path with its percent escapes decoded; any other URL is
    // handed on as text with its scheme.
    handleAssets(file.isLocalFile() ? file.toLocalFile() : file.toString());
}

void ApplyAdmissionController::handleAssets(const QString &path)
{
    // One logo at a time: a stored one has to be removed and a running upload ended before another
    // file is taken. An empty path is ignored without a message.
    if (!m_logoUrl.isEmpty() || m_upload || path.isEmpty())
        return;
    const LogoFile logo = LogoFile::read(path);
    switch (logo.problem) {
    case LogoFile::Problem::None:
        break;
    case LogoFile::Problem::Unreadable:
        services().notifier->toastKey(u"logo_unreadable"_s);
        return;
    case LogoFile::Problem::TooLarge:
        services().notifier->toastKey(u"logo_too_large"_s);
        return;
    case LogoFile::Problem::Empty:
    case LogoFile::Problem::NotAnImage:
        services().notifier->toastKey(u"logo_type_unsupported"_s);
        return;
    }
    // Cleared for the new upload; left over from an earlier cancel, it would make a real failure
    // be reported as a cancel.
    m_isCancelUpload = false;
    setLogoPath(path);
    // A new pick starts from nothing sent, whatever the last upload reached.
    assignAndNotify(m_uploadProgress, 0.0, &ApplyAdmissionController::uploadProgressChanged);
    uploadMinioFile(logo);
}

void ApplyAdmissionController::uploadMinioFile(const LogoFile &logo)
{
    ObjectStorageClient *client = ObjectStorageClient::shared();
    if (!client) {
        services().notifier->toastKey(u"logo_upload_unavailable"_s);
        return;
    }
    // Taken once and used for both the public address and the upload, so the address sent with the
    // application names the object that was stored.
    const QString objectName = logo.objectName();
    const QString publicUrl = client->publicUrl(objectName);
    setUpload(client->put(objectName, logo.bytes, logo.contentType, services().clock));
    connect(m_upload, &ObjectUpload::progress, this, &ApplyAdmissionController::onUploadProgress);
    // A later ticket in this lane makes this one stale, which is how confirmCancelUpload()
    // silences the continuation below.
    const Ticket ticket = takeTicket(UploadLane);
    Async::on(this, m_upload->finished()).then([this, ticket, publicUrl](const ObjectUpload::Outcome &outcome) {
        if (!ticket.isCurrent())
            return;   // a confirmed cancel has answered already
        // Done before the result is published, so whoever reacts to uploadEnded already finds
        // uploadInFlight false.
        setUpload(nullptr);
        if (outcome.status != ObjectUpload::Status::Stored) {
            qCWarning(lcListing).noquote() << "logo upload failed:" << outcome.detail;
            // Either sign of a cancel is enough: the user's confirmation, or the status reported
            // by the upload itself.
            uploadFailed(m_isCancelUpload || outcome.status == ObjectUpload::Status::Cancelled);
            return;
        }
        setLogoState(true, false, 1, publicUrl);
        emit uploadEnded();
    });
}

void ApplyAdmissionController::onUploadProgress(qint64 sent, qint64 total)
{
    // Without a positive total there is no fraction to show, and a total of 0 would divide by
    // zero.
    if (total <= 0)
        return;
    // With 50 of 200 bytes sent the tile gets 0.25 and is still uploading; at 200 of 200 it gets
    // 1.0 and m_isUploading turns false, though m_upload is still set.
    const bool allSent = sent >= total;
    // After the last byte the tile shows the wait for the store's answer,
    // which the user may still cancel; the upload ends it by its deadline.
    setLogoState(true, !allSent, allSent ? 1.0 : double(sent) / double(total), m_logoUrl);
}

void ApplyAdmissionController::uploadFailed(bool cancelled)
{
    // The empty address makes commitProblem() ask for a logo again. Both callers have cleared
    // m_upload by now, so a new pick is accepted.
    setLogoState(false, false, m_uploadProgress, QString());
    services().notifier->toastKey(cancelled ? u"upload_cancel"_s : u"upload_fail"_s);
    emit uploadEnded();
}

void ApplyAdmissionController::setLogoState(bool showLogo, bool isUploading, double progress, const QString &logoUrl)
{
    using Self = ApplyAdmissionController;
    // Each assignment notifies at once, so a listener to an early signal still reads the old
    // values of the fields set further down.
    assignAndNotify(m_showLogo, showLogo, &Self::showLogoChanged);
    assignAndNotify(m_isUploading, isUploading, &Self::isUploadingChanged);
    assignAndNotify(m_uploadProgress, progress, &Self::uploadProgressChanged);
    assignAndNotify(m_logoUrl, logoUrl, &Self::logoUrlChanged);
}

void ApplyAdmissionController::setLogoPath(const QString &path)
{
    // The preview is derived from the path, so its signal follows a real change of the path and is
    // skipped when the same file is picked again.
    if (!assignAndNotify(m_logoPath, path, &ApplyAdmissionController::logoPathChanged))
        return;
    emit logoPreviewChanged();
}

void ApplyAdmissionController::setUpload(ObjectUpload *upload)
{
    // This only swaps the pointer and tells of a change between none and some; it does not cancel
    // the old upload, which is left to the caller.
    const bool wasInFlight = uploadInFlight();
    m_upload = upload;
    if (uploadInFlight() != wasInFlight)
        emit uploadInFlightChanged();
}

void ApplyAdmissionController::cancelUploadFile(const QString &kind)
{
    // Bytes going or the store's answer awaited: ask first.
    if (m_upload) {
        emit confirmCancelRequested(kind);
        return;
    }
    // A finished logo goes without asking; the stored object stays.
    setLogoState(false, false, m_uploadProgress, QString());
    // Leaving happens here only when no upload was pending; otherwise the function has returned
    // above and confirmCancelUpload() does it.
    if (kind == kLeave) {
        if (Navigator *navigator = services().navigator)
            navigator->back();
    }
}

void ApplyAdmissionController::confirmCancelUpload(const QString &kind)
{
    // Set before the cancel, so an outcome handled from here on counts as the user's own doing.
    m_isCancelUpload = true;
    assignAndNotify(m_logoUrl, QString(), &ApplyAdmissionController::logoUrlChanged);
    if (m_upload) {
        // Has to come before cancel(): if the cancel finishes the upload at once, its continuation
        // already finds a stale ticket, and the user is told once, by uploadFailed() below.
        takeTicket(UploadLane);   // answered here, not by the closed connection
        m_upload->cancel();
        setUpload(nullptr);
        uploadFailed(true);
    }
    if (kind == kLeave) {
        if (Navigator *navigator = services().navigator)
            navigator->back();
    }
}

void ApplyAdmissionController::openPathUrl() const
{
    // Opens the picked local file, not the uploaded copy, so it needs no finished upload.
    if (!m_logoPath.isEmpty())
        CommonUtils::openFileBySystem(m_logoPath);
}
