#pragma once

#include "net/models/category_list_entity.h"
#include "screens/page_controller.h"
#include "storage/object_upload.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

struct LogoFile;

// "/applyAdmission": a DApp owner's listing application. The form takes a
// category, the DApp's address, names and introductions, a contact e-mail
// and a logo, which goes to the object store as soon as it is picked; the
// application sends only the logo's public address. A successful submit
// empties the form and opens "/applyReview" over it.
class ApplyAdmissionController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString enName READ enName WRITE setEnName NOTIFY enNameChanged)
    Q_PROPERTY(QString desc READ desc WRITE setDesc NOTIFY descChanged)
    Q_PROPERTY(QString enDesc READ enDesc WRITE setEnDesc NOTIFY enDescChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QStringList categoryNames READ categoryNames NOTIFY categoryListChanged)
    Q_PROPERTY(QString selectedCategoryName READ selectedCategoryName NOTIFY selectedCategoryNameChanged)
    Q_PROPERTY(bool categoryChosen READ categoryChosen NOTIFY categoryChosenChanged)
    Q_PROPERTY(qint64 selectedCategoryId READ selectedCategoryId NOTIFY selectedCategoryIdChanged)
    Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY logoUrlChanged)
    Q_PROPERTY(QString logoPath READ logoPath NOTIFY logoPathChanged)
    // The picked file as the preview loads it: any character of its path kept.
    Q_PROPERTY(QUrl logoPreview READ logoPreview NOTIFY logoPreviewChanged)
    Q_PROPERTY(double uploadProgress READ uploadProgress NOTIFY uploadProgressChanged)
    Q_PROPERTY(bool showLogo READ showLogo NOTIFY showLogoChanged)
    Q_PROPERTY(bool isUploading READ isUploading NOTIFY isUploadingChanged)
    // Bytes are on their way or the store has not answered yet.
    Q_PROPERTY(bool uploadInFlight READ uploadInFlight NOTIFY uploadInFlightChanged)
    // The deployment names an object store with its keys.
    Q_PROPERTY(bool uploadAvailable READ uploadAvailable CONSTANT)
    Q_PROPERTY(int nameLimit READ nameLimit CONSTANT)
    Q_PROPERTY(int introductionLimit READ introductionLimit CONSTANT)

public:
    static constexpr int NameLimit = 100;
    static constexpr int IntroductionLimit = 1000;

    explicit ApplyAdmissionController(QObject *parent = nullptr);
    ~ApplyAdmissionController() override;

    QString name() const { return m_name; }
    QString enName() const { return m_enName; }
    QString desc() const { return m_desc; }
    QString enDesc() const { return m_enDesc; }
    QString url() const { return m_url; }
    QString email() const { return m_email; }
    // Longer texts are cut at their limits.
    void setName(const QString &text);
    void setEnName(const QString &text);
    void setDesc(const QString &text);
    void setEnDesc(const QString &text);
    void setUrl(const QString &text);
    void setEmail(const QString &text);

    const QList<CategoryListEntity> &categoryList() const { return m_categoryList; }
    QStringList categoryNames() const;
    QString selectedCategoryName() const { return m_selectedCategoryName; }
    bool categoryChosen() const { return m_selectedCategoryName != placeholder(); }
    qint64 selectedCategoryId() const { return m_selectedCategoryId; }

    QString logoUrl() const { return m_logoUrl; }
    QString logoPath() const { return m_logoPath; }
    QUrl logoPreview() const { return m_logoPath.isEmpty() ? QUrl() : QUrl::fromLocalFile(m_logoPath); }
    double uploadProgress() const { return m_uploadProgress; }
    bool showLogo() const { return m_showLogo; }
    bool isUploading() const { return m_isUploading; }
    bool uploadInFlight() const { return m_upload != nullptr; }
    bool uploadAvailable() const { return m_uploadAvailable; }
    static int nameLimit() { return NameLimit; }
    static int introductionLimit() { return IntroductionLimit; }

    // The key of the first check the form fails, empty when it may go.
    QString commitProblem() const;
    static bool isDappAddress(const QString &text);
    static bool isEmailAddress(const QString &text);

    Q_INVOKABLE void updateCategoryTypeSelected(const QString &name);
    Q_INVOKABLE void commit();
    // The logo tile: asks the page for a picker (pickLogoRequested), which
    // hands the chosen file to handleAssets.
    Q_INVOKABLE void onTapPhotoAlbum();
    Q_INVOKABLE void handleAssets(const QString &path);
    Q_INVOKABLE void handleAssetsUrl(const QUrl &file);
    Q_INVOKABLE void openPathUrl() const;
    // kind "remove" (the tile's remove icon) or "leave" (back during an
    // upload). While bytes are still going or the store's answer is awaited
    // the page is asked to confirm (confirmCancelRequested), and
    // confirmCancelUpload does the rest.
    Q_INVOKABLE void cancelUploadFile(const QString &kind);
    Q_INVOKABLE void confirmCancelUpload(const QString &kind);

signals:
    void nameChanged();
    void enNameChanged();
    void descChanged();
    void enDescChanged();
    void urlChanged();
    void emailChanged();
    void categoryListChanged();
    void selectedCategoryNameChanged();
    void categoryChosenChanged();
    void selectedCategoryIdChanged();
    void logoUrlChanged();
    void logoPathChanged();
    void logoPreviewChanged();
    void uploadProgressChanged();
    void showLogoChanged();
    void isUploadingChanged();
    void uploadInFlightChanged();
    void pickLogoRequested();
    void confirmCancelRequested(const QString &kind);
    // The upload ended while the page may show its cancel dialog.
    void uploadEnded();

protected:
    void onInit() override;

private:
    QString placeholder() const;
    // Every text of the form; limit 0: none.
    // A field cut to `limit` (none when 0); the cut text is announced
    // even when it is what was stored, so the view drops what went over.
    void setField(QString &field, const QString &text, int limit, void (ApplyAdmissionController::*notify)());
    void initData();
    void uploadMinioFile(const LogoFile &logo);
    void onUploadProgress(qint64 sent, qint64 total);
    void uploadFailed(bool cancelled);
    void setLogoState(bool showLogo, bool isUploading, double progress, const QString &logoUrl);
    void setLogoPath(const QString &path);
    void setUpload(ObjectUpload *upload);
    void setCategory(const QString &name, qint64 id);
    void clearForm();

    QString m_name, m_enName, m_desc, m_enDesc, m_url, m_email;
    QList<CategoryListEntity> m_categoryList;
    QString m_selectedCategoryName;
    qint64 m_selectedCategoryId = 0;
    QString m_logoUrl;
    QString m_logoPath;
    double m_uploadProgress = 0;
    bool m_showLogo = false;
    bool m_isUploading = false;
    bool m_isCancelUpload = false;
    bool m_uploadAvailable = false;
    QPointer<ObjectUpload> m_upload;
};
