// The worksheets of expense by nature. Each worksheet is its list of codes; the texts come from one table of
// modality names and one of element names, with the few lines on which the court's worksheet writes otherwise.
#include "general_balance/anexos/catalogo_da_despesa.h"

#include "core/util/text.h"

#include <QStringList>

#include <algorithm>
#include <span>

namespace general_balance {
namespace {

// The codes as the court's worksheets list them, in line order. Line 152 of the 2018-2019 worksheet, 3.3.41.91.00,
// stands among the 3.3.45 rows where 3.3.45.91.00 would be: the court's worksheet has it so.
constexpr const char* kCodigosAte2019[] = {
    // Lines 1-58.
    "3.0.00.00.00 3.1.00.00.00 3.1.30.00.00 3.1.30.41.00 3.1.70.00.00 3.1.70.41.00 3.1.71.00.00 3.1.71.70.00",
    "3.1.73.00.00 3.1.73.70.00 3.1.74.00.00 3.1.74.70.00 3.1.80.00.00 3.1.80.04.00 3.1.90.00.00 3.1.90.01.00",
    "3.1.90.03.00 3.1.90.04.00 3.1.90.05.00 3.1.90.07.00 3.1.90.11.00 3.1.90.13.00 3.1.90.16.00 3.1.90.17.00",
    "3.1.90.67.00 3.1.90.91.00 3.1.90.92.00 3.1.90.94.00 3.1.90.96.00 3.1.91.00.00 3.1.91.04.00 3.1.91.13.00",
    "3.1.91.91.00 3.1.91.92.00 3.1.91.94.00 3.1.91.96.00 3.1.95.00.00 3.1.95.04.00 3.1.95.07.00 3.1.95.11.00",
    "3.1.95.13.00 3.1.95.16.00 3.1.95.67.00 3.1.95.91.00 3.1.95.92.00 3.1.95.94.00 3.1.95.96.00 3.1.96.00.00",
    "3.1.96.04.00 3.1.96.07.00 3.1.96.11.00 3.1.96.13.00 3.1.96.16.00 3.1.96.67.00 3.1.96.91.00 3.1.96.92.00",
    "3.1.96.94.00 3.1.96.96.00",
    // Lines 59-88.
    "3.2.00.00.00 3.2.71.00.00 3.2.71.70.00 3.2.73.00.00 3.2.73.70.00 3.2.74.00.00 3.2.74.70.00 3.2.90.00.00",
    "3.2.90.21.00 3.2.90.22.00 3.2.90.23.00 3.2.90.24.00 3.2.90.25.00 3.2.90.91.00 3.2.90.92.00 3.2.90.93.00",
    "3.2.91.00.00 3.2.91.21.00 3.2.91.22.00 3.2.91.91.00 3.2.91.92.00 3.2.91.93.00 3.2.95.00.00 3.2.95.21.00",
    "3.2.95.22.00 3.2.95.92.00 3.2.96.00.00 3.2.96.21.00 3.2.96.22.00 3.2.96.92.00",
    // Lines 89-383.
    "3.3.00.00.00 3.3.20.00.00 3.3.20.01.00 3.3.20.03.00 3.3.20.41.00 3.3.20.81.00 3.3.20.92.00 3.3.20.93.00",
    "3.3.22.00.00 3.3.22.14.00 3.3.22.30.00 3.3.22.35.00 3.3.22.36.00 3.3.22.39.00 3.3.30.00.00 3.3.30.41.00",
    "3.3.30.81.00 3.3.30.93.00 3.3.31.00.00 3.3.31.41.00 3.3.31.92.00 3.3.32.00.00 3.3.32.14.00 3.3.32.18.00",
    "3.3.32.20.00 3.3.32.30.00 3.3.32.32.00 3.3.32.33.00 3.3.32.35.00 3.3.32.36.00 3.3.32.39.00 3.3.32.40.00",
    "3.3.32.47.00 3.3.32.92.00 3.3.32.93.00 3.3.35.00.00 3.3.35.41.00 3.3.35.92.00 3.3.36.00.00 3.3.36.41.00",
    "3.3.36.92.00 3.3.40.00.00 3.3.40.41.00 3.3.40.81.00 3.3.40.91.00 3.3.40.93.00 3.3.41.00.00 3.3.41.41.00",
    "3.3.41.92.00 3.3.42.00.00 3.3.42.14.00 3.3.42.18.00 3.3.42.30.00 3.3.42.33.00 3.3.42.35.00 3.3.42.36.00",
    "3.3.42.39.00 3.3.42.40.00 3.3.42.47.00 3.3.42.92.00 3.3.42.93.00 3.3.45.00.00 3.3.45.41.00 3.3.41.91.00",
    "3.3.45.92.00 3.3.46.00.00 3.3.46.41.00 3.3.46.91.00 3.3.46.92.00 3.3.50.00.00 3.3.50.14.00 3.3.50.18.00",
    "3.3.50.20.00 3.3.50.30.00 3.3.50.31.00 3.3.50.33.00 3.3.50.34.00 3.3.50.35.00 3.3.50.36.00 3.3.50.39.00",
    "3.3.50.41.00 3.3.50.42.00 3.3.50.43.00 3.3.50.47.00 3.3.50.92.00 3.3.60.00.00 3.3.60.39.00 3.3.60.40.00",
    "3.3.60.45.00 3.3.60.92.00 3.3.67.00.00 3.3.67.45.00 3.3.67.82.00 3.3.67.83.00 3.3.70.00.00 3.3.70.41.00",
    "3.3.70.92.00 3.3.71.00.00 3.3.71.70.00 3.3.72.00.00 3.3.72.14.00 3.3.72.30.00 3.3.72.31.00 3.3.72.32.00",
    "3.3.72.33.00 3.3.72.35.00 3.3.72.36.00 3.3.72.37.00 3.3.72.39.00 3.3.72.40.00 3.3.72.92.00 3.3.73.00.00",
    "3.3.73.70.00 3.3.74.00.00 3.3.74.70.00 3.3.75.00.00 3.3.75.41.00 3.3.76.00.00 3.3.76.41.00 3.3.80.00.00",
    "3.3.80.14.00 3.3.80.30.00 3.3.80.33.00 3.3.80.34.00 3.3.80.35.00 3.3.80.36.00 3.3.80.37.00 3.3.80.39.00",
    "3.3.80.41.00 3.3.80.43.00 3.3.80.92.00 3.3.90.00.00 3.3.90.04.00 3.3.90.06.00 3.3.90.08.00 3.3.90.10.00",
    "3.3.90.14.00 3.3.90.15.00 3.3.90.18.00 3.3.90.19.00 3.3.90.20.00 3.3.90.26.00 3.3.90.27.00 3.3.90.28.00",
    "3.3.90.29.00 3.3.90.30.00 3.3.90.31.00 3.3.90.32.00 3.3.90.33.00 3.3.90.34.00 3.3.90.35.00 3.3.90.36.00",
    "3.3.90.37.00 3.3.90.38.00 3.3.90.39.00 3.3.90.40.00 3.3.90.41.00 3.3.90.43.00 3.3.90.45.00 3.3.90.46.00",
    "3.3.90.47.00 3.3.90.48.00 3.3.90.49.00 3.3.90.53.00 3.3.90.54.00 3.3.90.55.00 3.3.90.56.00 3.3.90.57.00",
    "3.3.90.58.00 3.3.90.59.00 3.3.90.62.00 3.3.90.67.00 3.3.90.81.00 3.3.90.91.00 3.3.90.92.00 3.3.90.93.00",
    "3.3.90.95.00 3.3.90.96.00 3.3.90.98.00 3.3.91.00.00 3.3.91.04.00 3.3.91.28.00 3.3.91.29.00 3.3.91.30.00",
    "3.3.91.31.00 3.3.91.32.00 3.3.91.33.00 3.3.91.35.00 3.3.91.36.00 3.3.91.37.00 3.3.91.38.00 3.3.91.39.00",
    "3.3.91.40.00 3.3.91.41.00 3.3.91.47.00 3.3.91.62.00 3.3.91.91.00 3.3.91.92.00 3.3.91.93.00 3.3.91.95.00",
    "3.3.91.96.00 3.3.91.97.00 3.3.91.98.00 3.3.92.00.00 3.3.92.06.00 3.3.92.08.00 3.3.92.10.00 3.3.92.14.00",
    "3.3.92.18.00 3.3.92.19.00 3.3.92.20.00 3.3.92.27.00 3.3.92.28.00 3.3.92.30.00 3.3.92.34.00 3.3.92.35.00",
    "3.3.92.36.00 3.3.92.37.00 3.3.92.38.00 3.3.92.39.00 3.3.92.40.00 3.3.92.46.00 3.3.92.47.00 3.3.92.48.00",
    "3.3.92.91.00 3.3.92.92.00 3.3.92.93.00 3.3.93.00.00 3.3.93.30.00 3.3.93.32.00 3.3.93.34.00 3.3.93.39.00",
    "3.3.93.40.00 3.3.94.00.00 3.3.94.30.00 3.3.94.32.00 3.3.94.34.00 3.3.94.39.00 3.3.94.40.00 3.3.95.00.00",
    "3.3.95.04.00 3.3.95.08.00 3.3.95.14.00 3.3.95.18.00 3.3.95.20.00 3.3.95.30.00 3.3.95.31.00 3.3.95.32.00",
    "3.3.95.33.00 3.3.95.34.00 3.3.95.35.00 3.3.95.36.00 3.3.95.37.00 3.3.95.38.00 3.3.95.39.00 3.3.95.40.00",
    "3.3.95.41.00 3.3.95.45.00 3.3.95.46.00 3.3.95.47.00 3.3.95.48.00 3.3.95.49.00 3.3.95.67.00 3.3.95.91.00",
    "3.3.95.92.00 3.3.95.93.00 3.3.95.96.00 3.3.96.00.00 3.3.96.04.00 3.3.96.08.00 3.3.96.14.00 3.3.96.18.00",
    "3.3.96.20.00 3.3.96.30.00 3.3.96.31.00 3.3.96.32.00 3.3.96.33.00 3.3.96.34.00 3.3.96.35.00 3.3.96.36.00",
    "3.3.96.37.00 3.3.96.38.00 3.3.96.39.00 3.3.96.40.00 3.3.96.41.00 3.3.96.45.00 3.3.96.46.00 3.3.96.47.00",
    "3.3.96.48.00 3.3.96.49.00 3.3.96.67.00 3.3.96.91.00 3.3.96.92.00 3.3.96.93.00 3.3.96.96.00",
    // Lines 384-528.
    "4.0.00.00.00 4.4.00.00.00 4.4.20.00.00 4.4.20.41.00 4.4.20.42.00 4.4.20.43.00 4.4.20.45.00 4.4.20.81.00",
    "4.4.30.00.00 4.4.30.41.00 4.4.30.42.00 4.4.30.43.00 4.4.30.45.00 4.4.30.81.00 4.4.31.00.00 4.4.31.41.00",
    "4.4.31.42.00 4.4.31.92.00 4.4.35.00.00 4.4.35.41.00 4.4.35.42.00 4.4.35.92.00 4.4.36.00.00 4.4.36.41.00",
    "4.4.36.42.00 4.4.36.92.00 4.4.40.00.00 4.4.40.41.00 4.4.40.42.00 4.4.40.43.00 4.4.40.45.00 4.4.40.81.00",
    "4.4.40.92.00 4.4.42.00.00 4.4.42.14.00 4.4.42.51.00 4.4.42.52.00 4.4.42.92.00 4.4.45.00.00 4.4.45.41.00",
    "4.4.45.42.00 4.4.45.92.00 4.4.46.00.00 4.4.46.41.00 4.4.46.42.00 4.4.46.92.00 4.4.50.00.00 4.4.50.14.00",
    "4.4.50.30.00 4.4.50.32.00 4.4.50.35.00 4.4.50.36.00 4.4.50.39.00 4.4.50.41.00 4.4.50.42.00 4.4.50.43.00",
    "4.4.50.45.00 4.4.50.47.00 4.4.50.52.00 4.4.50.81.00 4.4.50.92.00 4.4.60.00.00 4.4.60.41.00 4.4.60.42.00",
    "4.4.60.43.00 4.4.60.45.00 4.4.60.81.00 4.4.70.00.00 4.4.70.41.00 4.4.70.42.00 4.4.70.92.00 4.4.71.00.00",
    "4.4.71.70.00 4.4.72.00.00 4.4.72.14.00 4.4.72.30.00 4.4.72.32.00 4.4.72.33.00 4.4.72.35.00 4.4.72.36.00",
    "4.4.72.37.00 4.4.72.39.00 4.4.72.51.00 4.4.72.52.00 4.4.72.92.00 4.4.73.00.00 4.4.73.70.00 4.4.74.00.00",
    "4.4.74.70.00 4.4.75.00.00 4.4.75.41.00 4.4.75.42.00 4.4.76.00.00 4.4.76.41.00 4.4.76.42.00 4.4.80.00.00",
    "4.4.80.41.00 4.4.80.42.00 4.4.80.51.00 4.4.80.52.00 4.4.90.00.00 4.4.90.20.00 4.4.90.30.00 4.4.90.33.00",
    "4.4.90.35.00 4.4.90.36.00 4.4.90.37.00 4.4.90.39.00 4.4.90.47.00 4.4.90.51.00 4.4.90.52.00 4.4.90.61.00",
    "4.4.90.65.00 4.4.90.91.00 4.4.90.92.00 4.4.90.93.00 4.4.91.00.00 4.4.91.39.00 4.4.91.47.00 4.4.91.51.00",
    "4.4.91.52.00 4.4.91.61.00 4.4.91.91.00 4.4.91.92.00 4.4.91.93.00 4.4.92.00.00 4.4.92.51.00 4.4.92.52.00",
    "4.4.93.00.00 4.4.93.51.00 4.4.93.52.00 4.4.94.00.00 4.4.94.51.00 4.4.94.52.00 4.4.95.61.00 4.4.95.91.00",
    "4.4.95.92.00 4.4.95.93.00 4.4.96.00.00 4.4.96.51.00 4.4.96.52.00 4.4.96.61.00 4.4.96.91.00 4.4.96.92.00",
    "4.4.96.93.00",
    // Lines 529-606.
    "4.5.00.00.00 4.5.30.00.00 4.5.30.41.00 4.5.30.42.00 4.5.30.92.00 4.5.40.00.00 4.5.40.41.00 4.5.40.42.00",
    "4.5.40.92.00 4.5.50.00.00 4.5.50.41.00 4.5.50.42.00 4.5.50.66.00 4.5.50.92.00 4.5.60.00.00 4.5.60.41.00",
    "4.5.60.92.00 4.5.67.00.00 4.5.67.82.00 4.5.67.83.00 4.5.67.84.00 4.5.70.00.00 4.5.71.70.00 4.5.72.00.00",
    "4.5.72.14.00 4.5.72.30.00 4.5.72.32.00 4.5.72.33.00 4.5.72.35.00 4.5.72.36.00 4.5.72.37.00 4.5.72.39.00",
    "4.5.72.51.00 4.5.72.52.00 4.5.72.61.00 4.5.72.92.00 4.5.73.00.00 4.5.73.70.00 4.5.74.00.00 4.5.74.70.00",
    "4.5.90.00.00 4.5.90.52.00 4.5.90.61.00 4.5.90.62.00 4.5.90.63.00 4.5.90.64.00 4.5.90.65.00 4.5.90.66.00",
    "4.5.90.67.00 4.5.90.84.00 4.5.90.91.00 4.5.90.92.00 4.5.90.93.00 4.5.91.00.00 4.5.91.47.00 4.5.91.52.00",
    "4.5.91.61.00 4.5.91.62.00 4.5.91.63.00 4.5.91.64.00 4.5.91.65.00 4.5.91.66.00 4.5.91.67.00 4.5.91.91.00",
    "4.5.91.92.00 4.5.91.93.00 4.5.95.00.00 4.5.95.61.00 4.5.95.67.00 4.5.95.91.00 4.5.95.92.00 4.5.95.93.00",
    "4.5.96.00.00 4.5.96.61.00 4.5.96.67.00 4.5.96.91.00 4.5.96.92.00 4.5.96.93.00",
    // Lines 607-649.
    "4.6.00.00.00 4.6.71.00.00 4.6.71.70.00 4.6.73.00.00 4.6.73.70.00 4.6.74.00.00 4.6.74.70.00 4.6.90.00.00",
    "4.6.90.71.00 4.6.90.72.00 4.6.90.73.00 4.6.90.74.00 4.6.90.75.00 4.6.90.76.00 4.6.90.77.00 4.6.90.91.00",
    "4.6.90.92.00 4.6.90.93.00 4.6.91.00.00 4.6.91.71.00 4.6.91.72.00 4.6.91.73.00 4.6.91.74.00 4.6.91.75.00",
    "4.6.91.76.00 4.6.91.77.00 4.6.91.91.00 4.6.91.92.00 4.6.91.93.00 4.6.95.00.00 4.6.95.71.00 4.6.95.73.00",
    "4.6.95.77.00 4.6.95.91.00 4.6.95.92.00 4.6.95.93.00 4.6.96.00.00 4.6.96.71.00 4.6.96.73.00 4.6.96.77.00",
    "4.6.96.91.00 4.6.96.92.00 4.6.96.93.00",
    // Lines 650-653.
    "9.0.00.00.00 9.9.00.00.00 9.9.99.00.00 9.9.99.99.00",
};

constexpr const char* kCodigos2020[] = {
    // Lines 1-59.
    "3.0.00.00.00 3.1.00.00.00 3.1.30.00.00 3.1.30.41.00 3.1.70.00.00 3.1.70.41.00 3.1.71.00.00 3.1.71.70.00",
    "3.1.73.00.00 3.1.73.70.00 3.1.74.00.00 3.1.74.70.00 3.1.80.00.00 3.1.80.04.00 3.1.90.00.00 3.1.90.01.00",
    "3.1.90.03.00 3.1.90.04.00 3.1.90.05.00 3.1.90.07.00 3.1.90.11.00 3.1.90.12.00 3.1.90.13.00 3.1.90.16.00",
    "3.1.90.17.00 3.1.90.67.00 3.1.90.91.00 3.1.90.92.00 3.1.90.94.00 3.1.90.96.00 3.1.91.00.00 3.1.91.04.00",
    "3.1.91.13.00 3.1.91.91.00 3.1.91.92.00 3.1.91.94.00 3.1.91.96.00 3.1.95.00.00 3.1.95.04.00 3.1.95.07.00",
    "3.1.95.11.00 3.1.95.13.00 3.1.95.16.00 3.1.95.67.00 3.1.95.91.00 3.1.95.92.00 3.1.95.94.00 3.1.95.96.00",
    "3.1.96.00.00 3.1.96.04.00 3.1.96.07.00 3.1.96.11.00 3.1.96.13.00 3.1.96.16.00 3.1.96.67.00 3.1.96.91.00",
    "3.1.96.92.00 3.1.96.94.00 3.1.96.96.00",
    // Lines 60-89.
    "3.2.00.00.00 3.2.71.00.00 3.2.71.70.00 3.2.73.00.00 3.2.73.70.00 3.2.74.00.00 3.2.74.70.00 3.2.90.00.00",
    "3.2.90.21.00 3.2.90.22.00 3.2.90.23.00 3.2.90.24.00 3.2.90.25.00 3.2.90.91.00 3.2.90.92.00 3.2.90.93.00",
    "3.2.91.00.00 3.2.91.21.00 3.2.91.22.00 3.2.91.91.00 3.2.91.92.00 3.2.91.93.00 3.2.95.00.00 3.2.95.21.00",
    "3.2.95.22.00 3.2.95.92.00 3.2.96.00.00 3.2.96.21.00 3.2.96.22.00 3.2.96.92.00",
    // Lines 90-395.
    "3.3.00.00.00 3.3.20.00.00 3.3.20.01.00 3.3.20.03.00 3.3.20.41.00 3.3.20.81.00 3.3.20.92.00 3.3.20.93.00",
    "3.3.22.00.00 3.3.22.14.00 3.3.22.30.00 3.3.22.35.00 3.3.22.36.00 3.3.22.39.00 3.3.22.40.00 3.3.30.00.00",
    "3.3.30.30.00 3.3.30.41.00 3.3.30.81.00 3.3.30.92.00 3.3.30.93.00 3.3.31.00.00 3.3.31.41.00 3.3.31.92.00",
    "3.3.32.00.00 3.3.32.14.00 3.3.32.18.00 3.3.32.20.00 3.3.32.30.00 3.3.32.32.00 3.3.32.33.00 3.3.32.35.00",
    "3.3.32.36.00 3.3.32.39.00 3.3.32.40.00 3.3.32.47.00 3.3.32.92.00 3.3.32.93.00 3.3.35.00.00 3.3.35.41.00",
    "3.3.35.92.00 3.3.36.00.00 3.3.36.41.00 3.3.36.92.00 3.3.40.00.00 3.3.40.30.00 3.3.40.41.00 3.3.40.43.00",
    "3.3.40.81.00 3.3.40.91.00 3.3.40.92.00 3.3.40.93.00 3.3.41.00.00 3.3.41.41.00 3.3.41.92.00 3.3.41.93.00",
    "3.3.42.00.00 3.3.42.14.00 3.3.42.18.00 3.3.42.30.00 3.3.42.32.00 3.3.42.33.00 3.3.42.35.00 3.3.42.36.00",
    "3.3.42.39.00 3.3.42.40.00 3.3.42.47.00 3.3.42.92.00 3.3.42.93.00 3.3.45.00.00 3.3.45.41.00 3.3.45.91.00",
    "3.3.45.92.00 3.3.46.00.00 3.3.46.41.00 3.3.46.91.00 3.3.46.92.00 3.3.50.00.00 3.3.50.14.00 3.3.50.18.00",
    "3.3.50.20.00 3.3.50.30.00 3.3.50.31.00 3.3.50.33.00 3.3.50.34.00 3.3.50.35.00 3.3.50.36.00 3.3.50.39.00",
    "3.3.50.40.00 3.3.50.41.00 3.3.50.42.00 3.3.50.43.00 3.3.50.47.00 3.3.50.92.00 3.3.60.00.00 3.3.60.45.00",
    "3.3.60.92.00 3.3.67.00.00 3.3.67.45.00 3.3.67.82.00 3.3.67.83.00 3.3.70.00.00 3.3.70.41.00 3.3.70.92.00",
    "3.3.71.00.00 3.3.71.70.00 3.3.72.00.00 3.3.72.14.00 3.3.72.30.00 3.3.72.31.00 3.3.72.32.00 3.3.72.33.00",
    "3.3.72.35.00 3.3.72.36.00 3.3.72.37.00 3.3.72.39.00 3.3.72.40.00 3.3.72.92.00 3.3.73.00.00 3.3.73.70.00",
    "3.3.74.00.00 3.3.74.70.00 3.3.75.00.00 3.3.75.41.00 3.3.76.00.00 3.3.76.41.00 3.3.80.00.00 3.3.80.04.00",
    "3.3.80.14.00 3.3.80.30.00 3.3.80.33.00 3.3.80.34.00 3.3.80.35.00 3.3.80.36.00 3.3.80.37.00 3.3.80.39.00",
    "3.3.80.41.00 3.3.80.43.00 3.3.80.92.00 3.3.90.00.00 3.3.90.04.00 3.3.90.06.00 3.3.90.08.00 3.3.90.10.00",
    "3.3.90.14.00 3.3.90.15.00 3.3.90.18.00 3.3.90.19.00 3.3.90.20.00 3.3.90.26.00 3.3.90.27.00 3.3.90.28.00",
    "3.3.90.29.00 3.3.90.30.00 3.3.90.31.00 3.3.90.32.00 3.3.90.33.00 3.3.90.34.00 3.3.90.35.00 3.3.90.36.00",
    "3.3.90.37.00 3.3.90.38.00 3.3.90.39.00 3.3.90.40.00 3.3.90.41.00 3.3.90.43.00 3.3.90.45.00 3.3.90.46.00",
    "3.3.90.47.00 3.3.90.48.00 3.3.90.49.00 3.3.90.53.00 3.3.90.54.00 3.3.90.55.00 3.3.90.56.00 3.3.90.57.00",
    "3.3.90.58.00 3.3.90.59.00 3.3.90.62.00 3.3.90.67.00 3.3.90.81.00 3.3.90.91.00 3.3.90.92.00 3.3.90.93.00",
    "3.3.90.95.00 3.3.90.96.00 3.3.90.98.00 3.3.91.00.00 3.3.91.04.00 3.3.91.28.00 3.3.91.29.00 3.3.91.30.00",
    "3.3.91.31.00 3.3.91.32.00 3.3.91.33.00 3.3.91.34.00 3.3.91.35.00 3.3.91.36.00 3.3.91.37.00 3.3.91.38.00",
    "3.3.91.39.00 3.3.91.40.00 3.3.91.41.00 3.3.91.47.00 3.3.91.62.00 3.3.91.91.00 3.3.91.92.00 3.3.91.93.00",
    "3.3.91.95.00 3.3.91.96.00 3.3.91.97.00 3.3.91.98.00 3.3.92.00.00 3.3.92.06.00 3.3.92.08.00 3.3.92.10.00",
    "3.3.92.14.00 3.3.92.18.00 3.3.92.19.00 3.3.92.20.00 3.3.92.27.00 3.3.92.28.00 3.3.92.30.00 3.3.92.32.00",
    "3.3.92.33.00 3.3.92.34.00 3.3.92.35.00 3.3.92.36.00 3.3.92.37.00 3.3.92.38.00 3.3.92.39.00 3.3.92.40.00",
    "3.3.92.46.00 3.3.92.47.00 3.3.92.48.00 3.3.92.91.00 3.3.92.92.00 3.3.92.93.00 3.3.93.00.00 3.3.93.30.00",
    "3.3.93.32.00 3.3.93.34.00 3.3.93.39.00 3.3.93.40.00 3.3.94.00.00 3.3.94.30.00 3.3.94.32.00 3.3.94.34.00",
    "3.3.94.39.00 3.3.94.40.00 3.3.95.00.00 3.3.95.04.00 3.3.95.08.00 3.3.95.14.00 3.3.95.18.00 3.3.95.20.00",
    "3.3.95.30.00 3.3.95.31.00 3.3.95.32.00 3.3.95.33.00 3.3.95.34.00 3.3.95.35.00 3.3.95.36.00 3.3.95.37.00",
    "3.3.95.38.00 3.3.95.39.00 3.3.95.40.00 3.3.95.41.00 3.3.95.45.00 3.3.95.46.00 3.3.95.47.00 3.3.95.48.00",
    "3.3.95.49.00 3.3.95.67.00 3.3.95.91.00 3.3.95.92.00 3.3.95.93.00 3.3.95.96.00 3.3.96.00.00 3.3.96.04.00",
    "3.3.96.08.00 3.3.96.14.00 3.3.96.18.00 3.3.96.20.00 3.3.96.30.00 3.3.96.31.00 3.3.96.32.00 3.3.96.33.00",
    "3.3.96.34.00 3.3.96.35.00 3.3.96.36.00 3.3.96.37.00 3.3.96.38.00 3.3.96.39.00 3.3.96.40.00 3.3.96.41.00",
    "3.3.96.45.00 3.3.96.46.00 3.3.96.47.00 3.3.96.48.00 3.3.96.49.00 3.3.96.67.00 3.3.96.91.00 3.3.96.92.00",
    "3.3.96.93.00 3.3.96.96.00",
    // Lines 396-569.
    "4.0.00.00.00 4.4.00.00.00 4.4.20.00.00 4.4.20.41.00 4.4.20.42.00 4.4.20.43.00 4.4.20.45.00 4.4.20.81.00",
    "4.4.22.00.00 4.4.22.51.00 4.4.22.52.00 4.4.22.92.00 4.4.22.93.00 4.4.30.00.00 4.4.30.41.00 4.4.30.42.00",
    "4.4.30.43.00 4.4.30.45.00 4.4.30.81.00 4.4.31.00.00 4.4.31.41.00 4.4.31.42.00 4.4.31.92.00 4.4.32.00.00",
    "4.4.32.20.00 4.4.32.51.00 4.4.32.52.00 4.4.32.92.00 4.4.32.93.00 4.4.35.00.00 4.4.35.41.00 4.4.35.42.00",
    "4.4.35.92.00 4.4.36.00.00 4.4.36.41.00 4.4.36.42.00 4.4.36.92.00 4.4.40.00.00 4.4.40.41.00 4.4.40.42.00",
    "4.4.40.43.00 4.4.40.45.00 4.4.40.81.00 4.4.40.92.00 4.4.41.00.00 4.4.41.41.00 4.4.41.42.00 4.4.41.92.00",
    "4.4.42.00.00 4.4.42.14.00 4.4.42.51.00 4.4.42.52.00 4.4.42.92.00 4.4.45.00.00 4.4.45.41.00 4.4.45.42.00",
    "4.4.45.92.00 4.4.46.00.00 4.4.46.41.00 4.4.46.42.00 4.4.46.92.00 4.4.50.00.00 4.4.50.14.00 4.4.50.30.00",
    "4.4.50.32.00 4.4.50.35.00 4.4.50.36.00 4.4.50.39.00 4.4.50.40.00 4.4.50.41.00 4.4.50.42.00 4.4.50.43.00",
    "4.4.50.45.00 4.4.50.47.00 4.4.50.51.00 4.4.50.52.00 4.4.50.81.00 4.4.50.92.00 4.4.60.00.00 4.4.60.45.00",
    "4.4.67.00.00 4.4.67.82.00 4.4.67.83.00 4.4.70.00.00 4.4.70.41.00 4.4.70.42.00 4.4.70.92.00 4.4.71.00.00",
    "4.4.71.70.00 4.4.72.00.00 4.4.72.14.00 4.4.72.30.00 4.4.72.32.00 4.4.72.33.00 4.4.72.35.00 4.4.72.36.00",
    "4.4.72.37.00 4.4.72.39.00 4.4.72.40.00 4.4.72.51.00 4.4.72.52.00 4.4.72.92.00 4.4.73.00.00 4.4.73.70.00",
    "4.4.74.00.00 4.4.74.70.00 4.4.75.00.00 4.4.75.41.00 4.4.75.42.00 4.4.76.00.00 4.4.76.41.00 4.4.76.42.00",
    "4.4.80.00.00 4.4.80.41.00 4.4.80.42.00 4.4.80.51.00 4.4.80.52.00 4.4.90.00.00 4.4.90.04.00 4.4.90.14.00",
    "4.4.90.15.00 4.4.90.17.00 4.4.90.18.00 4.4.90.20.00 4.4.90.30.00 4.4.90.33.00 4.4.90.35.00 4.4.90.36.00",
    "4.4.90.37.00 4.4.90.39.00 4.4.90.40.00 4.4.90.47.00 4.4.90.51.00 4.4.90.52.00 4.4.90.61.00 4.4.90.65.00",
    "4.4.90.91.00 4.4.90.92.00 4.4.90.93.00 4.4.90.95.00 4.4.91.00.00 4.4.91.39.00 4.4.91.40.00 4.4.91.47.00",
    "4.4.91.51.00 4.4.91.52.00 4.4.91.61.00 4.4.91.91.00 4.4.91.92.00 4.4.91.93.00 4.4.92.00.00 4.4.92.20.00",
    "4.4.92.51.00 4.4.92.52.00 4.4.93.00.00 4.4.93.51.00 4.4.93.52.00 4.4.94.00.00 4.4.94.51.00 4.4.94.52.00",
    "4.4.95.00.00 4.4.95.51.00 4.4.95.52.00 4.4.95.61.00 4.4.95.91.00 4.4.95.92.00 4.4.95.93.00 4.4.96.00.00",
    "4.4.96.51.00 4.4.96.52.00 4.4.96.61.00 4.4.96.91.00 4.4.96.92.00 4.4.96.93.00",
    // Lines 570-663.
    "4.5.00.00.00 4.5.30.00.00 4.5.30.41.00 4.5.30.42.00 4.5.30.92.00 4.5.31.00.00 4.5.31.41.00 4.5.31.42.00",
    "4.5.32.00.00 4.5.32.61.00 4.5.32.64.00 4.5.32.65.00 4.5.32.66.00 4.5.40.00.00 4.5.40.41.00 4.5.40.42.00",
    "4.5.40.92.00 4.5.42.00.00 4.5.42.64.00 4.5.42.66.00 4.5.50.00.00 4.5.50.41.00 4.5.50.42.00 4.5.50.66.00",
    "4.5.50.92.00 4.5.67.00.00 4.5.67.82.00 4.5.67.83.00 4.5.67.84.00 4.5.70.00.00 4.5.70.41.00 4.5.70.42.00",
    "4.5.71.00.00 4.5.71.70.00 4.5.72.00.00 4.5.72.14.00 4.5.72.30.00 4.5.72.32.00 4.5.72.33.00 4.5.72.35.00",
    "4.5.72.36.00 4.5.72.37.00 4.5.72.39.00 4.5.72.40.00 4.5.72.51.00 4.5.72.52.00 4.5.72.61.00 4.5.72.92.00",
    "4.5.73.00.00 4.5.73.70.00 4.5.74.00.00 4.5.74.70.00 4.5.80.00.00 4.5.80.66.00 4.5.90.00.00 4.5.90.27.00",
    "4.5.90.52.00 4.5.90.61.00 4.5.90.62.00 4.5.90.63.00 4.5.90.64.00 4.5.90.65.00 4.5.90.66.00 4.5.90.67.00",
    "4.5.90.84.00 4.5.90.91.00 4.5.90.92.00 4.5.90.93.00 4.5.91.00.00 4.5.91.47.00 4.5.91.52.00 4.5.91.61.00",
    "4.5.91.62.00 4.5.91.63.00 4.5.91.64.00 4.5.91.65.00 4.5.91.66.00 4.5.91.67.00 4.5.91.84.00 4.5.91.91.00",
    "4.5.91.92.00 4.5.91.93.00 4.5.95.00.00 4.5.95.61.00 4.5.95.67.00 4.5.95.91.00 4.5.95.92.00 4.5.95.93.00",
    "4.5.96.00.00 4.5.96.61.00 4.5.96.67.00 4.5.96.91.00 4.5.96.92.00 4.5.96.93.00",
    // Lines 664-707.
    "4.6.00.00.00 4.6.71.00.00 4.6.71.70.00 4.6.73.00.00 4.6.73.70.00 4.6.74.00.00 4.6.74.70.00 4.6.90.00.00",
    "4.6.90.26.00 4.6.90.71.00 4.6.90.72.00 4.6.90.73.00 4.6.90.74.00 4.6.90.75.00 4.6.90.76.00 4.6.90.77.00",
    "4.6.90.91.00 4.6.90.92.00 4.6.90.93.00 4.6.91.00.00 4.6.91.71.00 4.6.91.72.00 4.6.91.73.00 4.6.91.74.00",
    "4.6.91.75.00 4.6.91.76.00 4.6.91.77.00 4.6.91.91.00 4.6.91.92.00 4.6.91.93.00 4.6.95.00.00 4.6.95.71.00",
    "4.6.95.73.00 4.6.95.77.00 4.6.95.91.00 4.6.95.92.00 4.6.95.93.00 4.6.96.00.00 4.6.96.71.00 4.6.96.73.00",
    "4.6.96.77.00 4.6.96.91.00 4.6.96.92.00 4.6.96.93.00",
    // Lines 708-711.
    "9.0.00.00.00 9.9.00.00.00 9.9.99.00.00 9.9.99.99.00",
};
struct Nome {
    int numero;
    const char* nome;
};

constexpr Nome kCategorias[] = {
    {3, "Despesas Correntes"},
    {4, "Despesas de Capital"},
    {9, "Reserva de Contingência"},
};

constexpr Nome kGrupos[] = {
    {1, "Pessoal e Encargos Sociais"},
    {2, "Juros e Encargos da Dívida"},
    {3, "Outras Despesas Correntes"},
    {4, "Investimentos"},
    {5, "Inversões Financeiras"},
    {6, "Amortização da Dívida"},
    {9, "Reserva de Contingência ou Reserva do RPPS"},
};

// The application modalities. The worksheets cite the complementary law with the degree sign and without a blank
// after the section signs, and end those names with a full stop.
constexpr Nome kModalidades[] = {
    {20, "Transferências à União"},
    {22, "Execução Orçamentária Delegada à União"},
    {30, "Transferências a Estados e ao Distrito Federal"},
    {31, "Transferências a Estados e ao Distrito Federal – Fundo a Fundo"},
    {32, "Execução Orçamentária Delegada a Estados e ao Distrito Federal"},
    {35,
     "Transferências Fundo a Fundo aos Estados e ao Distrito Federal à conta de recursos de que tratam os §§1° e 2° "
     "do art. 24 da Lei Complementar n° 141, de 2012."},
    {36, "Transferências Fundo a Fundo aos Estados e ao Distrito Federal à conta de recursos de que trata o art. 25 da "
         "Lei Complementar n° 141, de 2012."},
    {40, "Transferências a Municípios"},
    {41, "Transferências a Municípios – Fundo a Fundo"},
    {42, "Execução Orçamentária Delegada a Municípios"},
    {45, "Transferências Fundo a Fundo aos Municípios à conta de recursos de que tratam os §§1° e 2° do art. 24 da Lei "
         "Complementar n° 141, de 2012."},
    {46, "Transferências Fundo a Fundo aos Municípios à conta de recursos de que trata o art. 25 da Lei Complementar "
         "n° 141, de 2012."},
    {50, "Transferências a Instituições Privadas sem Fins Lucrativos"},
    {60, "Transferências a Instituições Privadas com Fins Lucrativos"},
    {67, "Execução de Contrato de Parceria Público-Privada – PPP"},
    {70, "Transferências a Instituições Multigovernamentais"},
    {71, "Transferências a Consórcios Públicos mediante contrato de rateio"},
    {72, "Execução Orçamentária Delegada a Consórcios Públicos"},
    {73, "Transferências a Consórcios Públicos mediante contrato de rateio à conta de recursos de que tratam os §§1° e "
         "2° do art. 24 da Lei Complementar n° 141, de 2012."},
    {74, "Transferências a Consórcios Públicos mediante contrato de rateio à conta de recursos de que trata o art. 25 "
         "da Lei Complementar n° 141, de 2012."},
    {75, "Transferências a Instituições Multigovernamentais à conta de recursos de que tratam os §§1° e 2° do art. 24 "
         "da Lei Complementar n° 141, de 2012."},
    {76, "Transferências a Instituições Multigovernamentais à conta de recursos de que trata o art. 25 da Lei "
         "Complementar n° 141, de 2012."},
    {80, "Transferências ao Exterior"},
    {90, "Aplicações Diretas"},
    {91, "Aplicação Direta Decorrente de Operação entre Órgãos, Fundos e Entidades Integrantes dos Orçamentos Fiscal e "
         "da Seguridade Social"},
    {92, "Aplicação Direta de Recursos Recebidos de Outros Entes da Federação Decorrentes de Delegação ou "
         "Descentralização"},
    {93, "Aplicação Direta Decorrente de Operação de Órgãos, Fundos e Entidades Integrantes dos Orçamentos Fiscal e da "
         "Seguridade Social com Consórcio Público do qual o Ente Participe"},
    {94, "Aplicação Direta Decorrente de Operação de Órgãos, Fundos e Entidades Integrantes dos Orçamentos Fiscal e da "
         "Seguridade Social com Consórcio Público do qual o Ente Não Participe"},
    {95, "Aplicação Direta à conta de recursos de que tratam os §§1° e 2° do art. 24 da Lei Complementar n° 141, de "
         "2012."},
    {96, "Aplicação Direta à conta de recursos de que trata o art. 25 da Lei Complementar n° 141, de 2012."},
    {99, "A Definir"},
};

constexpr Nome kElementos[] = {
    {1, "Aposentadorias do RPPS, Reserva Remunerada e Reformas dos Militares"},
    {3, "Pensões do RPPS e do Militar"},
    {4, "Contratação por Tempo Determinado"},
    {5, "Outros Benefícios Previdenciários do Servidor ou do Militar"},
    {6, "Benefício Mensal ao Deficiente e ao Idoso"},
    {7, "Contribuição a Entidades Fechadas de Previdência"},
    {8, "Outros Benefícios Assistenciais do Servidor e do Militar"},
    {10, "Seguro Desemprego e Abono Salarial"},
    {11, "Vencimentos e Vantagens Fixas – Pessoal Civil"},
    {12, "Vencimentos e Vantagens Fixas – Pessoal Militar"},
    {13, "Obrigações Patronais"},
    {14, "Diárias – Civil"},
    {15, "Diárias – Militar"},
    {16, "Outras Despesas Variáveis – Pessoal Civil"},
    {17, "Outras Despesas Variáveis – Pessoal Militar"},
    {18, "Auxílio Financeiro a Estudantes"},
    {19, "Auxílio-Fardamento"},
    {20, "Auxílio Financeiro a Pesquisadores"},
    {21, "Juros sobre a Dívida por Contrato"},
    {22, "Outros Encargos sobre a Dívida por Contrato"},
    {23, "Juros, Deságios e Descontos da Dívida Mobiliária"},
    {24, "Outros Encargos sobre a Dívida Mobiliária"},
    {25, "Encargos sobre Operações de Crédito por Antecipação da Receita"},
    {26, "Obrigações Decorrentes de Política Monetária"},
    {27, "Encargos pela Honra de Avais, Garantias, Seguros e Similares"},
    {28, "Remuneração de Cotas de Fundos Autárquicos"},
    {29, "Distribuição de Resultado de Empresas Estatais Dependentes"},
    {30, "Material de Consumo"},
    {31, "Premiações Culturais, Artísticas, Científicas, Desportivas e Outras"},
    {32, "Material, Bem ou Serviço para Distribuição Gratuita"},
    {33, "Passagens e Despesas com Locomoção"},
    {34, "Outras Despesas de Pessoal Decorrentes de Contratos de Terceirização"},
    {35, "Serviços de Consultoria"},
    {36, "Outros Serviços de Terceiros – Pessoa Física"},
    {37, "Locação de Mão-de-Obra"},
    {38, "Arrendamento Mercantil"},
    {39, "Outros Serviços de Terceiros – Pessoa Jurídica"},
    {40, "Serviços de Tecnologia da Informação e Comunicação – Pessoa Jurídica"},
    {41, "Contribuições"},
    {42, "Auxílios"},
    {43, "Subvenções Sociais"},
    {45, "Subvenções Econômicas"},
    {46, "Auxílio-Alimentação"},
    {47, "Obrigações Tributárias e Contributivas"},
    {48, "Outros Auxílios Financeiros a Pessoas Físicas"},
    {49, "Auxílio-Transporte"},
    {51, "Obras e Instalações"},
    {52, "Equipamentos e Material Permanente"},
    {53, "Aposentadorias do RGPS – Área Rural"},
    {54, "Aposentadorias do RGPS – Área Urbana"},
    {55, "Pensões do RGPS – Área Rural"},
    {56, "Pensões do RGPS – Área Urbana"},
    {57, "Outros Benefícios do RGPS – Área Rural"},
    {58, "Outros Benefícios do RGPS – Área Urbana"},
    {59, "Pensões Especiais"},
    {61, "Aquisição de Imóveis"},
    {62, "Aquisição de Produtos para Revenda"},
    {63, "Aquisição de Títulos de Crédito"},
    {64, "Aquisição de Títulos Representativos de Capital já Integralizado"},
    {65, "Constituição ou Aumento de Capital de Empresas"},
    {66, "Concessão de Empréstimos e Financiamentos"},
    {67, "Depósitos Compulsórios"},
    {70, "Rateio pela Participação em Consórcio Público"},
    {71, "Principal da Dívida Contratual Resgatado"},
    {72, "Principal da Dívida Mobiliária Resgatado"},
    {73, "Correção Monetária ou Cambial da Dívida Contratual Resgatada"},
    {74, "Correção Monetária ou Cambial da Dívida Mobiliária Resgatada"},
    {75, "Correção Monetária da Dívida de Operações de Crédito por Antecipação da Receita"},
    {76, "Principal Corrigido da Dívida Mobiliária Refinanciado"},
    {77, "Principal Corrigido da Dívida Contratual Refinanciado"},
    {81, "Distribuição Constitucional ou Legal de Receitas"},
    {82, "Aporte de Recursos pelo Parceiro Público em Favor do Parceiro Privado Decorrente de Contrato de Parceria "
         "Público-Privada – PPP"},
    {83, "Despesas Decorrentes de Contrato de Parceria Público-Privada – PPP, exceto Subvenções Econômicas, Aporte e "
         "Fundo Garantidor"},
    {84, "Despesas Decorrentes da Participação em Fundos, Organismos, ou Entidades Assemelhadas, Nacionais e "
         "Internacionais"},
    {91, "Sentenças Judiciais"},
    {92, "Despesas de Exercícios Anteriores"},
    {93, "Indenizações e Restituições"},
    {94, "Indenizações e Restituições Trabalhistas"},
    {95, "Indenização pela Execução de Trabalhos de Campo"},
    {96, "Ressarcimento de Despesas de Pessoal Requisitado"},
    {97, "Aporte para Cobertura do Déficit Atuarial do RPPS"},
    {98, "Compensações ao RGPS"},
    {99, "A Classificar"},
};

// The lines whose whole text the court's worksheet writes otherwise than its code and name: trailing blanks, a text
// of another element, a missing blank or letter. Stored documents and the court's checks carry these texts.
struct Excecao {
    const char* codigo;
    const char* texto;
};

constexpr Excecao kExcecoesAte2019[] = {
    {"3.2.00.00.00", "3.2.00.00.00 - Juros e Encargos da Dívida "},
    {"3.3.00.00.00", "3.3.00.00.00 - Outras Despesas Correntes "},
    {"3.3.67.82.00", "3.3.67.82.00 - Despesas Decorrentes de contrato de PPP, exceto subvenções econômicas e Aporte "},
    {"3.3.90.57.00", "3.3.90.57.00 -Outros Benefícios do RGPS - Área Rural"},
    {"4.4.00.00.00", "4.4.00.00.00 - Investimentos "},
    {"4.4.92.00.00", "4.4.92.00.00 - Aplicação Direta de Recursos Recebidos de Outros Entes da Federação ecorrentes de "
                     "Delegação ou Descentralização"},
};

constexpr Excecao kExcecoes2020[] = {
    {"3.3.42.32.00", "3.3.42.32.00 - Material, Bem ou Servico P/ Distrib. Gratuita"},
    {"3.3.67.82.00",
     "3.3.67.82.00 - Aporte de Recursos Pelo Parceiro Público em Favor do Parceiro Privado Decorrente de "
     "Contrato de Parceria Público-Privada - Ppp"},
    {"3.3.90.55.00", "3.3.90.55.00 - Pensões do Rgps- Área Rural"},
    {"4.4.93.00.00", "4.4.93.00.00 - Aplicação Direta Decorrente de Operação de Órgãos, Fundos e Entidades Integrantes "
                     "dos Orçamentos Fiscal e da Seguridade Social Com Consórciopúblico do Qual o Ente Participe"},
};

// The short connecting words that the 2020 worksheet keeps in small letters.
bool Conectivo(QStringView palavra) {
    static constexpr QStringView kConectivos[] = {u"a", u"à",  u"às", u"ao", u"aos", u"as", u"o",   u"os",
                                                  u"e", u"ou", u"de", u"da", u"das", u"do", u"dos", u"em"};
    return std::ranges::find(kConectivos, palavra) != std::end(kConectivos);
}

// "Rateio pela Participação em Consórcio Público" -> "Rateio Pela Participação em Consórcio Público";
// "RPPS" -> "Rpps"; "Público-Privada" keeps its capital after the hyphen.
QString ComIniciais(const QString& nome) {
    QString texto = nome.toLower();
    bool inicioDePalavra = true;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u' ' || texto[i] == u'-') {
            inicioDePalavra = true;
            continue;
        }
        if (!inicioDePalavra)
            continue;
        inicioDePalavra = false;
        qsizetype fim = i;
        while (fim < texto.size() && texto[fim] != u' ' && texto[fim] != u'-')
            ++fim;
        if (i == 0 || !Conectivo(QStringView(texto).mid(i, fim - i)))
            texto[i] = texto[i].toUpper();
    }
    return texto;
}

QString NomeDa(std::span<const Nome> nomes, int numero, Grafia grafia) {
    const auto nome = std::ranges::find(nomes, numero, &Nome::numero);
    if (nome == nomes.end())
        return {};
    const QString usual = QString::fromUtf8(nome->nome);
    return grafia == Grafia::Iniciais ? ComIniciais(usual) : usual;
}

std::span<const char* const> Codigos(CatalogoDaDespesa catalogo) {
    return catalogo == CatalogoDaDespesa::De2020 ? std::span<const char* const>(kCodigos2020)
                                                 : std::span<const char* const>(kCodigosAte2019);
}

std::span<const Excecao> Excecoes(CatalogoDaDespesa catalogo) {
    return catalogo == CatalogoDaDespesa::De2020 ? std::span<const Excecao>(kExcecoes2020)
                                                 : std::span<const Excecao>(kExcecoesAte2019);
}

} // namespace

std::optional<CatalogoDaDespesa> CatalogoDoExercicio(int exercicio) {
    if (exercicio == 2018 || exercicio == 2019)
        return CatalogoDaDespesa::Ate2019;
    if (exercicio == 2020)
        return CatalogoDaDespesa::De2020;
    return std::nullopt;
}

Grafia GrafiaDo(CatalogoDaDespesa catalogo) {
    return catalogo == CatalogoDaDespesa::De2020 ? Grafia::Iniciais : Grafia::Usual;
}

std::vector<QString> CodigosDaDespesa(CatalogoDaDespesa catalogo) {
    std::vector<QString> codigos;
    for (const char* linha : Codigos(catalogo))
        for (const QString& codigo : QString::fromLatin1(linha).split(u' '))
            codigos.push_back(codigo);
    return codigos;
}

QString NomeDaModalidade(int modalidade, Grafia grafia) {
    return NomeDa(kModalidades, modalidade, grafia);
}

QString NomeDoElemento(int elemento, Grafia grafia) {
    return NomeDa(kElementos, elemento, grafia);
}

QString NomeDaNatureza(QStringView codigo, Grafia grafia) {
    const int categoria = codigo.mid(0, 1).toInt();
    const int grupo = codigo.mid(2, 1).toInt();
    const int modalidade = codigo.mid(4, 2).toInt();
    const int elemento = codigo.mid(7, 2).toInt();
    if (grupo == 0)
        return NomeDa(kCategorias, categoria, grafia);
    if (modalidade == 0 || categoria == 9)
        return NomeDa(kGrupos, grupo, grafia);
    if (elemento == 0)
        return NomeDaModalidade(modalidade, grafia);
    return NomeDoElemento(elemento, grafia);
}

std::vector<LinhaDaDespesa> LinhasDaDespesa(CatalogoDaDespesa catalogo) {
    const Grafia grafia = GrafiaDo(catalogo);
    const std::span<const Excecao> excecoes = Excecoes(catalogo);
    std::vector<LinhaDaDespesa> linhas;
    for (const QString& codigo : CodigosDaDespesa(catalogo)) {
        const auto excecao = std::ranges::find_if(excecoes, [&](const Excecao& e) { return codigo == e.codigo; });
        QString texto = excecao != excecoes.end() ? QString::fromUtf8(excecao->texto)
                                                  : codigo + QStringLiteral(" - ") + NomeDaNatureza(codigo, grafia);
        linhas.push_back({static_cast<int>(linhas.size()) + 1, codigo, std::move(texto)});
    }
    linhas.push_back({static_cast<int>(linhas.size()) + 1, {}, QStringLiteral("TOTAL")});
    return linhas;
}

QString ChaveDaLinhaDaDespesa(QStringView texto) {
    if (texto.trimmed() == u"TOTAL")
        return QStringLiteral("TOTALGERAL");
    QString chave;
    for (const auto& [inicio, tamanho] : {std::pair{0, 1}, {2, 1}, {4, 2}, {7, 2}, {10, 2}})
        chave += texto.mid(inicio, tamanho);
    return chave;
}

QString TextoGuardadoDaDespesa(const QString& texto) {
    return RemoveAcentos(texto).left(100);
}

} // namespace general_balance
