// A picture plugin as someone might plant it beside a copy of the program: loaded, it leaves a
// file named after itself with ".loaded" added, and decodes nothing.
#include <dlfcn.h>

#include <QImageIOPlugin>
#include <cstdio>
#include <string>

namespace {

__attribute__((constructor)) void markLoaded() {
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&markLoaded), &self) || !self.dli_fname) return;
    if (std::FILE* marker = std::fopen((std::string(self.dli_fname) + ".loaded").c_str(), "w"))
        std::fclose(marker);
}

}  // namespace

class PlantedPlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "plantedplugin.json")
  public:
    Capabilities capabilities(QIODevice*, const QByteArray&) const override { return {}; }
    QImageIOHandler* create(QIODevice*, const QByteArray&) const override { return nullptr; }
};

#include "plantedplugin.moc"
