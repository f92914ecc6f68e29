// The bar's button slices, read once from the resource folder beside the program.
#include "controls/GradientButtonModule.h"

#include "framework/Logging.h"
#include "framework/Picture.h"
#include "platform/macos/CFBundle.h"

namespace GradientButtonModule {

namespace {

    // A PNG read with its alpha; a missing or unreadable file gives a blank 10 by 10 picture.
    QImage slice(const QString& name)
    {
        // An empty path skips the open and falls through to the blank picture below, so a missing
        // resource costs a warning and an empty-looking button, not a failure.
        const QFileInfo file = CFBundle().GetNamedResource(name, QString());
        std::shared_ptr<Picture> picture
            = file.filePath().isEmpty() ? nullptr : Picture::OpenAsPictureWithMask(file.filePath());
        if (!picture) {
            qCWarning(lcControls) << "The resource" << name << "could not be read.";
            picture = Picture::NewPicture(10, 10);
        }
        // If even the blank picture cannot be made, the slice is a null QImage.
        return picture ? picture->toImage() : QImage();
    }

    Slices load(const QString& prefix)
    {
        // The prefix "gray-norm" reads gray-norm-left.png, gray-norm-mid.png and
        // gray-norm-right.png, in the order of the fields of Slices.
        return Slices { slice(prefix + QLatin1String("-left.png")), slice(prefix + QLatin1String("-mid.png")),
            slice(prefix + QLatin1String("-right.png")) };
    }

    struct Cache {
        bool aquaLoaded = false;
        Slices aquaNormal;
        Slices aquaDown;
    };

    // Built at the first call, so no image exists before the program needs one.
    Cache& cache()
    {
        static Cache shared;
        return shared;
    }

}

void LoadPictures()
{
    Cache& c = cache();
    if (c.aquaLoaded)
        return;
    // Set before the loading, so files that could not be read are not tried again on a later call.
    c.aquaLoaded = true;
    c.aquaDown = load(QStringLiteral("gray-press"));
    c.aquaNormal = load(QStringLiteral("gray-norm"));
}

// Before LoadPictures has run the three images are null. The reference stays valid and shows the
// images once they are loaded.
const Slices& aquaNormal()
{
    return cache().aquaNormal;
}

const Slices& aquaDown()
{
    return cache().aquaDown;
}

const Slices& rollover()
{
    // Loaded at the first call, independently of LoadPictures.
    static const Slices slices = load(QStringLiteral("search-rollover"));
    return slices;
}

const Slices& pressed()
{
    static const Slices slices = load(QStringLiteral("search-pressed"));
    return slices;
}

}
