#include "forms/host/FormsHost.h"

#include "controls/base/MainForm.h"
#include "forms/exchange/DataExchgFunc.h"

namespace korvale {

namespace {

template <typename TServices>
std::shared_ptr<TServices>& Installed()
{
    static std::shared_ptr<TServices> services;
    if (!services)
        services = std::make_shared<TServices>();
    return services;
}

} // namespace

TnvDataExchgFunc& InvFormsHost::Exchg()
{
    return *new TnvDataExchgFunc;
}

QWidget* InvFormsHost::MainForm()
{
    return korvale::MainForm();
}

std::shared_ptr<InvFormsHost> FormsHost()
{
    return Installed<InvFormsHost>();
}

void SetFormsHost(std::shared_ptr<InvFormsHost> host)
{
    Installed<InvFormsHost>() = std::move(host);
}

std::shared_ptr<InvFormsDesktop> FormsDesktop()
{
    return Installed<InvFormsDesktop>();
}

void SetFormsDesktop(std::shared_ptr<InvFormsDesktop> desktop)
{
    Installed<InvFormsDesktop>() = std::move(desktop);
}

} // namespace korvale
