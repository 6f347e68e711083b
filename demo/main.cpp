// sicom-demo: writes a stand-in suite folder with the books of an invented municipality.

#include "demo/generator.h"
#include "platform/base/error.h"
#include "platform/base/progress.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace {

constexpr int kUsageExit = 2;
constexpr char kUsage[] = "Usage: sicom-demo DIR [--size small|city|capital] [--seed N] [--schema inferred|coarse]\n";

// One line to a stage, and a dot to a step.
class ConsoleProgress : public Progress {
protected:
    void Report(const QString& stage, qint64 done, qint64 /*total*/) override {
        if (done == 0)
            std::cout << (std::exchange(started_, true) ? "\n" : "") << stage.toStdString() << ' ';
        else
            std::cout << '.';
        std::cout.flush();
    }

private:
    bool started_ = false;
};

struct Request {
    QString folder;
    demo::Recipe recipe;
};

std::optional<Request> Parse(const QStringList& arguments) {
    const std::map<QString, demo::Size> sizes{
        {"small", demo::Size::Small}, {"city", demo::Size::City}, {"capital", demo::Size::Capital}};
    const std::map<QString, demo::Schema> schemas{{"inferred", demo::Schema::Inferred},
                                                  {"coarse", demo::Schema::Coarse}};
    QCommandLineParser parser;
    parser.addOption({"size", "", "size", "small"});
    parser.addOption({"schema", "", "schema", "inferred"});
    parser.addOption({"seed", "", "seed", QString::number(demo::Recipe().seed)});
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1)
        return std::nullopt;

    bool isNumber = false;
    const quint64 seed = parser.value("seed").toULongLong(&isNumber);
    const auto size = sizes.find(parser.value("size"));
    const auto schema = schemas.find(parser.value("schema"));
    if (!isNumber || size == sizes.end() || schema == schemas.end())
        return std::nullopt;
    return Request{parser.positionalArguments().front(),
                   {.size = size->second, .seed = seed, .schema = schema->second}};
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const std::optional<Request> request = Parse(QCoreApplication::arguments());
    if (!request) {
        std::cerr << kUsage;
        return kUsageExit;
    }
    try {
        ConsoleProgress progress;
        const demo::SuiteFolder folder = demo::MakeSuite(request->folder, request->recipe, progress);
        std::cout << "\nPronto: " << folder.Path().toStdString() << '\n';
        return EXIT_SUCCESS;
    } catch (const Error& error) {
        std::cout << std::endl;
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
