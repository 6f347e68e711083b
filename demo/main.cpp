// sicom-demo DIR: writes a stand-in suite folder.

#include "demo/suite_folder.h"
#include "platform/base/error.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "Usage: sicom-demo DIR\n";
        return EXIT_FAILURE;
    }
    try {
        demo::SuiteFolder::Create(QCoreApplication::arguments().at(1));
        return EXIT_SUCCESS;
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
