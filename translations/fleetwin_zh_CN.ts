<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FleetWindow</name>
    <message>
        <source>Fleet...</source>
        <translation>机组群...</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>机组群</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>模块清单</translation>
    </message>
    <message>
        <source>Inventories (*.txt *.tsv)</source>
        <translation>模块清单 (*.txt *.tsv)</translation>
    </message>
    <message>
        <source>Folder for the files</source>
        <translation>文件保存目录</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>One module a line: name, port, address, separated by tabs</source>
        <translation>每行一个模块：名称、端口、地址，以制表符分隔</translation>
    </message>
    <message>
        <source>Load inventory...</source>
        <translation>载入模块清单...</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Tick none</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Each module&apos;s file is named after its unit</source>
        <translation>每个模块的文件以其机组名称命名</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Verify after writing</source>
        <translation>写入后校验</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>保存报告...</translation>
    </message>
    <message>
        <source>Show in History</source>
        <translation>在历史记录中显示</translation>
    </message>
    <message>
        <source>The archive of the module chosen in the table (a double click on its row does the same).</source>
        <translation>表中所选模块的档案（双击其所在行效果相同）。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Choose a module in the table.</source>
        <translation>请在表中选择一个模块。</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>探测</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Read configuration</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Read event log</source>
        <translation>读取事件日志</translation>
    </message>
    <message>
        <source>Write configuration</source>
        <translation>写入配置</translation>
    </message>
    <message>
        <source>Set clock to PC time</source>
        <translation>时钟设为电脑时间</translation>
    </message>
    <message>
        <source>The inventory cannot change while a job runs.</source>
        <translation>任务运行期间不能更换模块清单。</translation>
    </message>
    <message>
        <source>The inventory %1 was not loaded: %2 lines are refused (listed above).</source>
        <translation>模块清单 %1 未载入：%2 行被拒绝（见上方列表）。</translation>
    </message>
    <message>
        <source>The inventory %1 was not loaded: %2 lines are refused (listed above). The modules shown are still those of %3.</source>
        <translation>模块清单 %1 未载入：%2 行被拒绝（见上方列表）。表中仍为 %3 的模块。</translation>
    </message>
    <message>
        <source>%1 modules loaded from %2.</source>
        <translation>已从 %2 载入 %1 个模块。</translation>
    </message>
    <message>
        <source>A job is running: cancel it or wait for its end.</source>
        <translation>有任务正在运行：请取消或等待其结束。</translation>
    </message>
    <message>
        <source>Load an inventory first.</source>
        <translation>请先载入模块清单。</translation>
    </message>
    <message>
        <source>Tick the modules to run the job at.</source>
        <translation>请勾选要执行任务的模块。</translation>
    </message>
    <message>
        <source>%1 is not done: %2.</source>
        <translation>未执行%1：%2。</translation>
    </message>
    <message>
        <source>Choose the folder the files go to.</source>
        <translation>请选择保存文件的目录。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>目录 %1 不存在。</translation>
    </message>
    <message>
        <source>Choose the configuration file to write.</source>
        <translation>请选择要写入的配置文件。</translation>
    </message>
    <message>
        <source>The configuration file %1 does not exist.</source>
        <translation>配置文件 %1 不存在。</translation>
    </message>
    <message>
        <source>The window is working on %1: run the job when that has ended.</source>
        <translation>主窗口正在使用 %1：请待其完成后再运行任务。</translation>
    </message>
    <message>
        <source>Really write %1 to every module ticked (%2)?</source>
        <translation>确定将 %1 写入所有已勾选的模块（%2 个）吗？</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>未写入任何数据。</translation>
    </message>
    <message>
        <source>tick &quot;%1&quot; in the Fleet window</source>
        <translation>在机组群窗口中勾选“%1”</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Cancelling: the modules in progress finish their current request...</source>
        <translation>正在取消：进行中的模块完成当前请求后停止...</translation>
    </message>
    <message>
        <source>started</source>
        <translation>已开始</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>%1: %2 of %3 modules done, %4 failed...</source>
        <translation>%1：已完成 %2/%3 个模块，%4 个失败...</translation>
    </message>
    <message>
        <source>%1 cancelled: %2 ok, %3 failed or not done.</source>
        <translation>%1已取消：%2 个成功，%3 个失败或未执行。</translation>
    </message>
    <message>
        <source>%1 done: %2 ok, %3 failed.</source>
        <translation>%1完成：%2 个成功，%3 个失败。</translation>
    </message>
    <message>
        <source>There is no report yet: run a job first.</source>
        <translation>尚无报告：请先运行任务。</translation>
    </message>
    <message>
        <source>The report was not saved: %1</source>
        <translation>报告未保存：%1</translation>
    </message>
    <message>
        <source>Report saved to %1.</source>
        <translation>报告已保存到 %1。</translation>
    </message>
    <message>
        <source>The archive holds nothing of %1 yet.</source>
        <translation>档案中尚无 %1 的记录。</translation>
    </message>
    <message>
        <source>Nothing was written: %1 is refused (%2).</source>
        <translation>未写入任何数据：%1 被拒绝（%2）。</translation>
    </message>
    <message>
        <source>Nothing was written: %1 is not a whole configuration (%2).</source>
        <translation>未写入任何数据：%1 不是完整的配置（%2）。</translation>
    </message>
</context>
</TS>
