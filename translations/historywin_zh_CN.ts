<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History...</source>
        <translation>历史记录...</translation>
    </message>
    <message>
        <source>Reading the configuration of module %1 for the backup...</source>
        <translation>正在读取模块 %1 的配置作为备份...</translation>
    </message>
    <message>
        <source>Nothing was written: the module&apos;s configuration could not be read for the backup (%1). &quot;Back up before writing&quot; in the History window turns the backup off.</source>
        <translation>未写入任何内容：无法读取模块的配置作为备份（%1）。可在历史记录窗口中关闭“写入前备份”。</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Archive file</source>
        <translation>档案文件</translation>
    </message>
    <message>
        <source>Archives (*.sqlite)</source>
        <translation>档案 (*.sqlite)</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>Event history</source>
        <translation>事件历史</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>机组</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>最近连接</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>新名称</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Merge into</source>
        <translation>合并到</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Settings changed</source>
        <translation>改变的设置</translation>
    </message>
    <message>
        <source>Access level</source>
        <translation>操作级别</translation>
    </message>
    <message>
        <source>Tool version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Compare the two chosen</source>
        <translation>比较所选的两个</translation>
    </message>
    <message>
        <source>Load into editors</source>
        <translation>载入编辑器</translation>
    </message>
    <message>
        <source>Save as .Vrn...</source>
        <translation>另存为 .Vrn...</translation>
    </message>
    <message>
        <source>Choose two configurations to compare.</source>
        <translation>请选择两个配置进行比较。</translation>
    </message>
    <message>
        <source>Choose one configuration.</source>
        <translation>请选择一个配置。</translation>
    </message>
    <message>
        <source>Text in the event</source>
        <translation>事件中的文字</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>另存为 CSV...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>档案</translation>
    </message>
    <message>
        <source>Keep what the tool reads and writes</source>
        <translation>保存软件读取和写入的内容</translation>
    </message>
    <message>
        <source>Back up before writing</source>
        <translation>写入前备份</translation>
    </message>
    <message>
        <source>A write reads the module&apos;s configuration first and keeps it, so that the write can be undone.</source>
        <translation>写入前先读取并保存模块的配置，以便撤销该次写入。</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>The archive %1 cannot be read: %2</source>
        <translation>无法读取档案 %1：%2</translation>
    </message>
    <message>
        <source>Configuration read</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Configuration written</source>
        <translation>写入配置</translation>
    </message>
    <message>
        <source>Configuration written (%1)</source>
        <translation>写入配置（%1）</translation>
    </message>
    <message>
        <source>Backup before a write</source>
        <translation>写入前的备份</translation>
    </message>
    <message>
        <source>Write stopped at %1%</source>
        <translation>写入停止于 %1%</translation>
    </message>
    <message>
        <source>first</source>
        <translation>首个</translation>
    </message>
    <message>
        <source>Events shown: %1</source>
        <translation>显示的事件：%1</translation>
    </message>
    <message>
        <source>The event history was not saved: %1</source>
        <translation>事件历史未保存：%1</translation>
    </message>
    <message>
        <source>Event history saved to %1.</source>
        <translation>事件历史已保存到 %1。</translation>
    </message>
    <message>
        <source>%1, configuration %2 (%3)</source>
        <translation>%1，配置 %2（%3）</translation>
    </message>
    <message>
        <source>Nothing was loaded into the editors: %1</source>
        <translation>未载入编辑器：%1</translation>
    </message>
    <message>
        <source>%1 loaded into the editors; &quot;Write to controller&quot; restores it.</source>
        <translation>%1 已载入编辑器；“写入控制器”即可恢复。</translation>
    </message>
    <message>
        <source>The configuration was not saved: %1</source>
        <translation>配置未保存：%1</translation>
    </message>
    <message>
        <source>%1 saved to %2.</source>
        <translation>%1 已保存到 %2。</translation>
    </message>
    <message>
        <source>The unit was not renamed: %1</source>
        <translation>机组未重命名：%1</translation>
    </message>
    <message>
        <source>Unit %1 renamed to %2.</source>
        <translation>机组 %1 已重命名为 %2。</translation>
    </message>
    <message>
        <source>The units were not merged: %1</source>
        <translation>机组未合并：%1</translation>
    </message>
    <message>
        <source>Unit %1 merged into %2.</source>
        <translation>机组 %1 已合并到 %2。</translation>
    </message>
    <message>
        <source>A file, or postgresql://USER@HOST[:PORT]/DATABASE for an archive a team shares on a PostgreSQL server (the password from PGPASSWORD or ~/.pgpass). Enter uses it.</source>
        <translation>文件，或 postgresql://USER@HOST[:PORT]/DATABASE，即团队在 PostgreSQL 服务器上共用的档案（密码取自 PGPASSWORD 或 ~/.pgpass）。按回车键使用。</translation>
    </message>
    <message>
        <source>Give the archive&apos;s file or postgresql:// address.</source>
        <translation>请给出档案的文件或 postgresql:// 地址。</translation>
    </message>
    <message>
        <source>The archive is now %1.</source>
        <translation>现在使用档案 %1。</translation>
    </message>
</context>
<context>
    <name>WindowArchive</name>
    <message>
        <source>The archive %1 was not updated: %2</source>
        <translation>档案 %1 未更新：%2</translation>
    </message>
</context>
</TS>
